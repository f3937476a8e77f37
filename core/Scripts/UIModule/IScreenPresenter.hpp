#pragma once
// The presenter half of a screen or popup, as the screen manager drives it.
#include <memory>
#include <string>

#include "core/Scripts/UIModule/IUIView.hpp"
#include "core/Scripts/UIModule/ScreenStatus.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Scene/Transform.hpp"

namespace Tarnwell::Scripts::UIModule {

class IScreenPresenter : public IUIPresenter, public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    // Scene name + "/" + the view class's simple name; empty until SetView.
    virtual const std::string& ScreenId() const = 0;
    virtual bool IsClosePrevious() const = 0;
    virtual UIModule::ScreenStatus ScreenStatus() const = 0;
    virtual void SetViewParent(Engine::Transform* parent) = 0;
    virtual Engine::Transform* GetViewParent() const = 0;
    virtual Engine::RectTransform* CurrentTransform() const = 0;
    virtual Engine::Async::Task<> BindData() = 0;
    virtual Engine::Async::Task<> OpenViewAsync() = 0;
    virtual Engine::Async::Task<> CloseViewAsync() = 0;
    virtual void CloseView() = 0;
    virtual void HideView() = 0;
    virtual void DestroyView() = 0;
    virtual void OnOverlap() = 0;
    virtual int ViewSiblingIndex() const = 0;
    virtual void SetViewSiblingIndex(int index) = 0;
};

// A screen opened with a model. Models are shared objects; a null model keeps
// the one of the last opening.
template <class TModel>
class IScreenPresenterOf : public virtual IScreenPresenter {
public:
    virtual Engine::Async::Task<> OpenView(std::shared_ptr<TModel> model) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule

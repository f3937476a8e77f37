#pragma once
// The contracts of the presenters that drive one list item each.
#include "core/Scripts/UIModule/IUIView.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Scene/Transform.hpp"

namespace Tarnwell::Scripts::UIModule {

class IUIItemPresenter : public IUIPresenter {
public:
    virtual void SetActiveView(bool value) = 0;
};

template <class TView, class TModel>
class IUIItemPresenterOf {
public:
    virtual ~IUIItemPresenterOf() = default;
    // Loads the item's own view and places it under parent.
    virtual Engine::Async::Task<> SetView(Engine::Transform* parent) = 0;
    // Takes an existing view (a recycled one, from an adapter).
    virtual void SetView(TView* viewInstance) = 0;
    virtual void BindData(TModel param) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule

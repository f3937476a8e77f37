#pragma once
// The view half of a screen: shown and hidden at once, opened and closed with
// its transitions, and telling its presenter when it opened, closed or died.
#include <functional>

#include "core/Scripts/UIModule/IUIView.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Scene/CallbackList.hpp"
#include "engine/Scene/RectTransform.hpp"

namespace Tarnwell::Scripts::UIModule {

class IScreenView : public IUIView {
public:
    using EventId = Engine::CallbackList<>::Id;

    virtual Engine::RectTransform* RectTransform() const = 0;
    virtual bool IsReadyToUse() const = 0;
    virtual Engine::Async::Task<> Open() = 0;
    virtual Engine::Async::Task<> Close() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void DestroySelf() = 0;
    virtual EventId AddViewDidClose(std::function<void()> handler) = 0;
    virtual void RemoveViewDidClose(EventId id) = 0;
    virtual EventId AddViewDidOpen(std::function<void()> handler) = 0;
    virtual void RemoveViewDidOpen(EventId id) = 0;
    virtual EventId AddViewDidDestroy(std::function<void()> handler) = 0;
    virtual void RemoveViewDidDestroy(EventId id) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule

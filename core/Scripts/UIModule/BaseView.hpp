#pragma once
// The view component on the root of every screen and popup template. It shows
// and hides the screen through its canvas group (alpha, pointer blocking),
// plays its transition's intro on Open and outro on Close, and reports
// opened, closed and destroyed to its presenter.
//
// A fresh view is hidden; it is ready once its Awake has run.
#include <cstdint>

#include "core/Scripts/UIModule/IScreenView.hpp"
#include "core/Scripts/UIModule/UIScreenTransition.hpp"
#include "engine/Scene/CallbackList.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/CanvasGroup.hpp"

namespace Tarnwell::Scripts::UIModule {

class BaseView : public Engine::Component, public IScreenView {
public:
    static void AddRequiredComponents(Engine::GameObject& gameObject) {
        gameObject.GetOrAddComponent<Engine::UI::CanvasGroup>();
    }

    // Set in the template; found on the same object when left empty.
    Engine::Ref<Engine::UI::CanvasGroup> viewRoot;
    Engine::Ref<UIScreenTransition> screenTransition;

    Engine::RectTransform* RectTransform() const override { return rectTransform_.Get(); }
    bool IsReadyToUse() const override { return isReadyToUse_; }
    Engine::Async::Task<> Open() override;
    Engine::Async::Task<> Close() override;
    void Hide() override { UpdateAlpha(0); }
    void Show() override { UpdateAlpha(1); }
    void DestroySelf() override;

    EventId AddViewDidClose(std::function<void()> handler) override { return viewDidClose_.Add(std::move(handler)); }
    void RemoveViewDidClose(EventId id) override { viewDidClose_.Remove(id); }
    EventId AddViewDidOpen(std::function<void()> handler) override { return viewDidOpen_.Add(std::move(handler)); }
    void RemoveViewDidOpen(EventId id) override { viewDidOpen_.Remove(id); }
    EventId AddViewDidDestroy(std::function<void()> handler) override {
        return viewDidDestroy_.Add(std::move(handler));
    }
    void RemoveViewDidDestroy(EventId id) override { viewDidDestroy_.Remove(id); }

    UIScreenTransition* ScreenTransition() const { return screenTransition.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    BaseView() = default;
    BaseView(const BaseView& other);

    virtual Engine::UI::CanvasGroup* ViewRoot() const { return viewRoot.Get(); }
    virtual void SetViewRoot(Engine::UI::CanvasGroup* group) { viewRoot = group; }
    virtual void ViewAwakeEvent() {}
    virtual void ViewStartEvent() {}
    virtual void ViewDestroyEvent() {}

    void Awake() override;
    void Start() override { ViewStartEvent(); }
    void OnDestroy() override;

private:
    void UpdateAlpha(float value);

    Engine::CallbackList<> viewDidClose_;
    Engine::CallbackList<> viewDidOpen_;
    Engine::CallbackList<> viewDidDestroy_;
    Engine::Ref<Engine::RectTransform> rectTransform_;
    bool isReadyToUse_ = false;
    std::uint64_t closeCount_ = 0;
};

}  // namespace Tarnwell::Scripts::UIModule

/*
 * Shows and hides a screen through its canvas group's alpha and plays the transition in between:
 * Open shows before the intro, Close hides after the outro. Awake fills in the references both
 * use. They share closeCount_, which tells a waiting Open that a Close has begun.
 */
#include "core/Scripts/UIModule/BaseView.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"

namespace Tarnwell::Scripts::UIModule {

// A copy gets its own listeners and readiness; the template's references are
// re-pointed by the clone.
BaseView::BaseView(const BaseView& other)
    : Component(other), IScreenView(), viewRoot(other.viewRoot), screenTransition(other.screenTransition) {}

void BaseView::Awake() {
    if (!viewRoot) viewRoot = GetComponent<Engine::UI::CanvasGroup>();
    if (!screenTransition) screenTransition = GetComponent<UIScreenTransition>();
    if (!screenTransition)
        Engine::Console::LogError("Can not find UIScreenTransition component in " + GetGameObject()->Name() +
                                  " screen");
    rectTransform_ = GetGameObject()->GetComponent<Engine::RectTransform>();
    // Needs the canvas group found above; without one, UpdateAlpha does nothing.
    Hide();
    ViewAwakeEvent();
    // Set last, so whoever waits for readiness gets a view already hidden and past ViewAwakeEvent.
    isReadyToUse_ = true;
}

void BaseView::UpdateAlpha(float value) {
    Engine::UI::CanvasGroup* group = ViewRoot();
    if (group == nullptr) return;
    group->SetAlpha(value);
    group->SetBlocksRaycasts(value >= 1.0f);
}

Engine::Async::Task<> BaseView::Open() {
    Show();
    // A count, not a flag: if it is 2 here and a Close makes it 3, this open stays silent even
    // when another Open has followed.
    const std::uint64_t closes = closeCount_;
    // A view without a transition opens at once.
    if (screenTransition) co_await screenTransition->PlayIntroAnim();
    // Closed while the intro played: the open ends without announcing itself.
    if (closeCount_ != closes) co_return;
    Engine::Console::Log("open screen view " + GetGameObject()->Name());
    viewDidOpen_.Invoke("ViewDidOpen");
}

Engine::Async::Task<> BaseView::Close() {
    ++closeCount_;
    if (screenTransition) co_await screenTransition->PlayOutroAnim();
    Engine::Console::Log("Close screen view " + GetGameObject()->Name());
    // Hidden before the event, so close handlers find the view already down.
    Hide();
    viewDidClose_.Invoke("ViewDidClose");
}

void BaseView::DestroySelf() { Engine::Object::Destroy(GetGameObject()); }

void BaseView::OnDestroy() {
    ViewDestroyEvent();
    viewDidDestroy_.Invoke("ViewDidDestroy");
}

void BaseView::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(viewRoot);
    visit(screenTransition);
}

}  // namespace Tarnwell::Scripts::UIModule

/*
 * Plays a view's opening and closing timelines and hands the caller a task that finishes when the
 * player stops. Awake hooks both players' stop events to one handler; PlayAnim creates the
 * completion source, turns input off and starts the player; the handler then completes the source
 * and turns input back on. Both players share that one source, so only one transition can be
 * pending at a time.
 */
#include "core/Scripts/UIModule/UIScreenTransition.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/Timeline/TimelineAsset.hpp"
#include "engine/Timeline/TrackAsset.hpp"

namespace Tarnwell::Scripts::UIModule {

namespace {

// The marker is the timeline's sole content, so its time sets how long the player runs: with
// seconds at 0.3 the end lies at 0.3.
Engine::Timeline::PlayableDirector* AddTimedPlayer(Engine::GameObject& root, const char* name, double seconds) {
    Engine::GameObject* holder = Engine::GameObject::Create(name, root.GetTransform());
    auto* director = holder->AddComponent<Engine::Timeline::PlayableDirector>();
    auto timeline = std::make_shared<Engine::Timeline::TimelineAsset>();
    timeline->CreateTrack<Engine::Timeline::MarkerTrack>("End").CreateMarker(seconds, "End");
    director->SetAsset(timeline);
    return director;
}

}  // namespace

// Both players are assigned after AddComponent, and Awake looks at them just once, so root must
// still be inactive here.
UIScreenTransition* UIScreenTransition::AddTimedTransition(Engine::GameObject& root, double seconds) {
    auto* transition = root.AddComponent<UIScreenTransition>();
    transition->introAnimation = AddTimedPlayer(root, "Intro", seconds);
    transition->outroAnimation = AddTimedPlayer(root, "Outro", seconds);
    return transition;
}

void UIScreenTransition::Awake() {
    eventSystem_ = Engine::Input::EventSystem::Current();
    const std::string& name = GetGameObject()->Name();
    if (introAnimation && introAnimation->Asset())
        Watch(introAnimation.Get());
    else
        Engine::Console::LogWarning("Intro Animation for " + name + " is not available");
    if (outroAnimation && outroAnimation->Asset())
        Watch(outroAnimation.Get());
    else
        Engine::Console::LogWarning("Outro animation for " + name + " is not available");
}

void UIScreenTransition::Watch(Engine::Timeline::PlayableDirector* player) {
    player->SetPlayOnAwake(false);
    // The handler holds a Ref and tests it, since the player may outlive this component.
    Engine::Ref<UIScreenTransition> self(this);
    player->Stopped().Add([self](Engine::Timeline::PlayableDirector&) {
        if (self) self->OnAnimComplete();
    });
}

Engine::Async::Task<> UIScreenTransition::PlayAnim(Engine::Timeline::PlayableDirector* player) {
    if (player == nullptr || !player->Asset()) return Engine::Async::CompletedTask();
    if (animationTask_ && !animationTask_->IsCompleted()) return Engine::Async::CompletedTask();
    // Made before Play, so that a stop raised during Play already finds a source to complete.
    animationTask_.emplace();
    SetLookInput(false);
    player->SetTime(0);
    player->Play();
    return animationTask_->GetTask();
}

void UIScreenTransition::OnAnimComplete() {
    if (animationTask_ && !animationTask_->IsCompleted()) animationTask_->TrySetResult();
    SetLookInput(true);
}

// lockInput is read both when turning input off and when turning it on, so it must not change
// during an animation.
void UIScreenTransition::SetLookInput(bool value) {
    if (lockInput && eventSystem_) eventSystem_->SetEnabled(value);
}

void UIScreenTransition::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(introAnimation);
    visit(outroAnimation);
}

}  // namespace Tarnwell::Scripts::UIModule

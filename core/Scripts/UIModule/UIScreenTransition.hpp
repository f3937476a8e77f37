#pragma once
// A view's intro and outro: one timeline player each. While one plays, the
// input event system is off (with lockInput); a transition asked for while
// another plays is skipped and completes at once.
#include <optional>

#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace Tarnwell::Scripts::UIModule {

class UIScreenTransition : public Engine::Component {
public:
    // Set in the template, before the object is activated.
    Engine::Ref<Engine::Timeline::PlayableDirector> introAnimation;
    Engine::Ref<Engine::Timeline::PlayableDirector> outroAnimation;
    // "if lockInput = true, disable event system while anim is running and otherwise."
    bool lockInput = true;

    Engine::Timeline::PlayableDirector* IntroAnimation() const { return introAnimation.Get(); }
    Engine::Timeline::PlayableDirector* OutroAnimation() const { return outroAnimation.Get(); }

    // For view templates built by code: a transition on root whose intro and
    // outro each take `seconds` (timelines holding only their end marker).
    static UIScreenTransition* AddTimedTransition(Engine::GameObject& root, double seconds);

    Engine::Async::Task<> PlayIntroAnim() { return PlayAnim(introAnimation.Get()); }
    Engine::Async::Task<> PlayOutroAnim() { return PlayAnim(outroAnimation.Get()); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;

private:
    Engine::Async::Task<> PlayAnim(Engine::Timeline::PlayableDirector* player);
    void OnAnimComplete();
    void SetLookInput(bool value);
    void Watch(Engine::Timeline::PlayableDirector* player);

    Engine::Ref<Engine::Input::EventSystem> eventSystem_;
    std::optional<Engine::Async::CompletionSource<>> animationTask_;
};

}  // namespace Tarnwell::Scripts::UIModule

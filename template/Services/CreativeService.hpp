#pragma once
// A capture aid for recording videos of the game: a three-finger tap, or three
// clicks each within 0.25 s of the one before, toggles IsShowUI and raises
// OnTripleTap (and switches the input event system back on). Nothing in this
// configuration registers it or reads the flag.
//
// The three-finger test runs per touch, so three fingers landing in one frame
// toggle three times. A fourth quick click does nothing; a new triple needs a
// pause of more than 0.25 s first.
#include <functional>

#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Scene/CallbackList.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class CreativeService : public Engine::DI::ITickable {
public:
    using Inject = Engine::DI::Deps<Engine::Input::EventSystem*>;
    explicit CreativeService(Engine::Input::EventSystem* eventSystem) : eventSystem_(eventSystem) {}

    void Tick() override;

    bool IsShowUI() const { return isShowUI_; }
    Engine::CallbackList<>& OnTripleTap() { return onTripleTap_; }

private:
    void Toggle();

    Engine::Input::EventSystem* eventSystem_;
    int touchCount_ = 0;
    float touchTime_ = 0.25f;
    float counter_ = 0.0f;
    bool isShowUI_ = true;
    Engine::CallbackList<> onTripleTap_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services

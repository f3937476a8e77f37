/*
 * Watches touches and mouse clicks on each tick and flips the UI flag through Toggle, which also
 * notifies the listeners.
 */
#include "template/Services/CreativeService.hpp"

#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/InputSnapshot.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void CreativeService::Tick() {
    for (const Engine::Input::Touch& touch : Engine::Input::Touches())
        if (touch.Phase == Engine::Input::TouchPhase::Began && Engine::Input::TouchCount() == 3) Toggle();

    // After a click, ticks of 0.1 s take the counter from 0.25 to 0.15, 0.05 and -0.05; the fourth
    // tick clears the count.
    if (counter_ > 0.0f)
        counter_ -= Engine::Time::DeltaTime();
    else
        touchCount_ = 0;

    if (Engine::Input::GetMouseButtonDown(0)) {
        counter_ = touchTime_;
        ++touchCount_;
        if (touchCount_ == 3) Toggle();
    }
}

void CreativeService::Toggle() {
    isShowUI_ = !isShowUI_;
    onTripleTap_.Invoke("OnTripleTap");
    if (eventSystem_ != nullptr) eventSystem_->SetEnabled(true);
}

}  // namespace Velmora::Skerrin::Skerrin::Services

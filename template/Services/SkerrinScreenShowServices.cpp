/*
 * Turns each screen-show signal into calls on the hooks whose presenter class matches the screen
 * shown. Nothing fires until Initialize has made the subscription that leads to OnScreenShow, and
 * Dispose gives the same token back to end it.
 */
#include "template/Services/SkerrinScreenShowServices.hpp"

#include "core/Scripts/UIModule/ScreenTypeNames.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

SkerrinScreenShowServices::SkerrinScreenShowServices(std::vector<ISkerrinScreenShow*> screenShows,
                                                     Engine::DI::SignalBus& signalBus)
    : screenShows_(std::move(screenShows)), signalBus_(signalBus) {}

void SkerrinScreenShowServices::Initialize() {
    // The callback captures this, so the subscription must end before the service is destroyed.
    subscription_ = signalBus_.Subscribe<Tarnwell::Scripts::UIModule::ScreenShowSignal>(
        [this](const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) { OnScreenShow(signal); });
}

void SkerrinScreenShowServices::Dispose() { signalBus_.TryUnsubscribe(subscription_); }

void SkerrinScreenShowServices::OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) {
    // typeid on a dereferenced null pointer would throw for a polymorphic type.
    if (signal.ScreenPresenter == nullptr) return;
    const std::string shown = Tarnwell::Scripts::UIModule::SimpleTypeName(typeid(*signal.ScreenPresenter));
    // Several hooks may name the same class; all of them run, in vector order.
    for (ISkerrinScreenShow* hook : screenShows_)
        if (hook != nullptr && Tarnwell::Scripts::UIModule::SimpleTypeName(hook->ScreenPresenter()) == shown)
            hook->OnProcessScreenShow();
}

}  // namespace Velmora::Skerrin::Skerrin::Services

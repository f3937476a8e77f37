/*
 * Gives buttons a click sound and an analytics event through one shared object.
 * BindActiveButtonsOf collects a view's buttons, BindOnClickButton puts a listener on each, and a
 * click then runs OnClickButton, which uses the services the constructor resolved. They are looked
 * up only at construction, so a later Init does not retry a missing one; ReInit does, but only for
 * buttons bound afterwards.
 */
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"

#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenTypeNames.hpp"
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/Console/Console.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void SkerrinBaseScreenUtils::Init() {
    if (instance_ == nullptr) instance_ = std::make_shared<SkerrinBaseScreenUtils>();
}

void SkerrinBaseScreenUtils::ReInit() { instance_ = std::make_shared<SkerrinBaseScreenUtils>(); }

SkerrinBaseScreenUtils::SkerrinBaseScreenUtils() {
    Engine::DI::DiContainer* container = Tarnwell::Scripts::Utilities::ContainerBindingUtils::GetCurrentContainer();
    if (container != nullptr) {
        analyticService = container->TryResolve<Core::AnalyticServices::IAnalyticServices>();
        soundServices = container->TryResolve<Services::SkerrinSoundServices>();
    }
    if (analyticService == nullptr || soundServices == nullptr)
        Engine::Console::LogError(
            "SkerrinBaseScreenUtils: the analytics service or the template sounds are not bound; clicks go "
            "without them.");
}

void SkerrinBaseScreenUtils::BindOnClickButton(const std::string& screenName,
                                               const std::vector<Engine::UI::Button*>& buttons) {
    // The listener keeps this instance: a ReInit must not leave bound buttons calling a dead one.
    for (Engine::UI::Button* button : buttons) {
        if (button == nullptr) continue;
        // shared_from_this needs this object to be owned by a shared_ptr and throws otherwise. No
        // earlier binding is looked for, so each call adds one more listener.
        button->OnClick().AddListener([self = shared_from_this(), screenName, button] {
            self->OnClickButton(Tarnwell::Scripts::UIModule::SceneDirector::CurrentSceneName + "/" + screenName,
                                *button);
        });
    }
}

void SkerrinBaseScreenUtils::OnClickButton(const std::string& screenName, const Engine::UI::Button& button) {
    // Makes a shared instance again if it was set to null; the sound and event below still use
    // this object's own services.
    Init();
    if (soundServices != nullptr) soundServices->PlaySoundClick();
    if (analyticService != nullptr)
        analyticService->Track(std::make_shared<ThirdPartyServices::AnalyticEvents::Pelvo::ButtonClick>(
            screenName, button.GetGameObject()->Name()));
}

void SkerrinBaseScreenUtils::BindActiveButtonsOf(const Engine::Component& view) {
    Init();
    if (instance_ == nullptr) return;
    // typeid on a reference yields the runtime class, so a HomeView passed as a Component is
    // reported as HomeView.
    const std::string name = Tarnwell::Scripts::UIModule::SimpleTypeName(typeid(view));
    std::vector<Engine::UI::Button*> buttons;
    // A button under a switched-off parent is left out even if its own object is on, and one
    // activated later stays unbound.
    for (Engine::UI::Button* button : view.GetComponentsInChildren<Engine::UI::Button>(true))
        if (button->GetGameObject()->ActiveInHierarchy()) buttons.push_back(button);
    instance_->BindOnClickButton(name, buttons);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes

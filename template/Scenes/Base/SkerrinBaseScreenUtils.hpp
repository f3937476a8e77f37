#pragma once
// Click tracking for every template-based screen: each bound button plays the
// template click sound and tracks a button_click event with the screen name
// ("<current scene>/<view class>", the scene read at click time) and the
// button object's name.
//
// One shared instance, made by the first template presenter constructed; it
// takes the analytics service and the template sounds from the current scene
// container at that moment and keeps them for the whole run.
//
//     SkerrinBaseScreenUtils::Init();
//     SkerrinBaseScreenUtils::Instance()->BindOnClickButton("HomeView", buttons);
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Component.hpp"
#include "engine/UI/Button.hpp"

namespace Core::AnalyticServices {
class IAnalyticServices;
}
namespace Velmora::Skerrin::Skerrin::Services {
class SkerrinSoundServices;
}

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinBaseScreenUtils : public std::enable_shared_from_this<SkerrinBaseScreenUtils> {
public:
    // Empty until the first Init.
    static SkerrinBaseScreenUtils* Instance() { return instance_.get(); }
    static void SetInstance(std::shared_ptr<SkerrinBaseScreenUtils> instance) { instance_ = std::move(instance); }
    // Creates the shared instance when there is none.
    static void Init();
    // Always creates a new shared instance.
    static void ReInit();

    // Resolves both services from the current scene container; a missing one
    // is logged and its part of a click skipped.
    SkerrinBaseScreenUtils();

    // Every click of each button plays the click sound and tracks the event.
    void BindOnClickButton(const std::string& screenName, const std::vector<Engine::UI::Button*>& buttons);

    // The screen bases' view-ready step: binds every button of the view's
    // hierarchy whose object is active now, under the view's class name.
    static void BindActiveButtonsOf(const Engine::Component& view);

    std::shared_ptr<Core::AnalyticServices::IAnalyticServices> analyticService;
    std::shared_ptr<Services::SkerrinSoundServices> soundServices;

private:
    void OnClickButton(const std::string& screenName, const Engine::UI::Button& button);

    static inline std::shared_ptr<SkerrinBaseScreenUtils> instance_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes

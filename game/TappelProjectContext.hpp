#pragma once
// The game's composition root: the installer component on the project
// context object. It builds the project container, in this order: the kit
// (TarnwellInstaller); the input event system, a new copy of the resource
// "EventSystem"; the template (SkerrinInstaller) with the toast view; a
// handler that copies the remote "show_interstitial_ads_interval" (default
// 10) into the ads settings on every successful remote-configuration fetch;
// and the attribution tracker's own customisation, mapping the three level
// events to the attribution account's event tokens.
#include <string>

#include "engine/DI/InstallerComponent.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"

namespace Velmora::Tappel {

class TappelProjectContext : public Engine::DI::InstallerComponent {
public:
    static constexpr const char* EventSystemResource = "EventSystem";
    static constexpr const char* InterstitialIntervalKey = "show_interstitial_ads_interval";
    static constexpr int DefaultInterstitialInterval = 10;

    // The toast view template, set on the object; handed to the template's installer.
    Engine::Ref<Engine::GameObject> ToastController;

    TappelProjectContext() = default;
    TappelProjectContext(const TappelProjectContext& other)
        : InstallerComponent(other), ToastController(other.ToastController) {}

    void InstallBindings() override;
    virtual void RebindAnalyticsConfig();

    // The attribution tokens of the three level events.
    const std::string& LevelStartAndroidKey() const { return levelStartAndroidKey_; }
    const std::string& LevelCompleteAndroidKey() const { return levelCompleteAndroidKey_; }
    const std::string& LevelFailedAndroidKey() const { return levelFailedAndroidKey_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

    // Enters the resource "EventSystem" (an object with the input event
    // system) into the app's resources; does nothing when it is there.
    static void RegisterResources();

private:
    void ConfigureFirebaseRemoteConfig();

    // Configuration of the attribution account.
    std::string levelStartAndroidKey_ = "t4p1ls";
    std::string levelCompleteAndroidKey_ = "t4p1lc";
    std::string levelFailedAndroidKey_ = "t4p1lf";
};

}  // namespace Velmora::Tappel

#pragma once
// The views of the template's two home screens: the simple home (play button,
// optional level and shop buttons) and the tap-to-play home (the whole screen
// is the play button). Both carry the coin counter and the settings button.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinHomeSimpleScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinHomeSimpleScreenView";
    static void BuildTemplate(Engine::GameObject& root);
    // Lays the screen out under root (already holding view); games' home views build on it.
    static void BuildLayout(Engine::GameObject& root, SkerrinHomeSimpleScreenView& view);

    Engine::Ref<Engine::UI::Button> PlayButton;
    // Optional.
    Engine::Ref<Engine::UI::Button> LevelButton;
    Engine::Ref<Engine::UI::Button> ShopButton;
    Engine::Ref<SkerrinCurrencyView> CoinText;
    Engine::Ref<SkerrinSettingButtonView> SettingButtonView;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

class SkerrinHomeTapToPlayScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinHomeTapToPlayScreenView";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinHomeTapToPlayScreenView& view);

    Engine::Ref<Engine::UI::Button> TaptoplayButton;
    Engine::Ref<Engine::UI::Button> ShopButton;
    Engine::Ref<SkerrinCurrencyView> CoinText;
    Engine::Ref<SkerrinSettingButtonView> SettingButtonView;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

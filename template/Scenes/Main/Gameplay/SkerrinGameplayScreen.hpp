#pragma once
// The template's in-level screen view: home, replay and skip buttons, the
// coin counter and the level text over the board, each optional. Laid out in
// the top band the board leaves free: home, level and coins on the first row,
// replay and skip on the second.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinGameplayScreen : public Tarnwell::Scripts::UIModule::BaseView {
public:
    // The asset key of the view template, as the presenter's screen attribute names it.
    static constexpr const char* TemplateKey = "SkerrinGameplayScreen";
    // The view template, built by code: the view on root, laid out.
    static void BuildTemplate(Engine::GameObject& root);
    // Lays the screen out under root (already holding view) and fills view's
    // fields; derived views of games build on it.
    static void BuildLayout(Engine::GameObject& root, SkerrinGameplayScreen& view);

    Engine::Ref<Engine::UI::Button> btnHome;
    Engine::Ref<Engine::UI::Button> btnReplay;
    Engine::Ref<SkerrinAdsButton> btnSkip;
    Engine::Ref<SkerrinCurrencyView> currencyView;
    Engine::Ref<Engine::UI::Text> levelText;

    Engine::UI::Button* BtnHome() const { return btnHome.Get(); }
    Engine::UI::Button* BtnReplay() const { return btnReplay.Get(); }
    SkerrinAdsButton* BtnSkip() const { return btnSkip.Get(); }
    SkerrinCurrencyView* CurrencyView() const { return currencyView.Get(); }
    Engine::UI::Text* LevelText() const { return levelText.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

/*
 * Declares passive views: their fields are Refs to widgets, while clicks, tweens and data are left
 * to the presenter that reads them. A static BuildTemplate starts from a bare root object, whereas
 * BuildLayout also takes an existing view, which may be of a derived class. VisitReferences is the
 * hook that shows those Refs to the engine's visitor, and it is chained from class to class.
 */
#pragma once
// The views of the template's end-of-level screens: the lose screen, the win
// screen with its optional decorations (item-unlock progress as text, image
// fill and slider; a spinning light glow; a star rating), and the two
// alternate end screens that leave the middle of the screen to a
// medium-rectangle ad.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Slider.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinStarRateView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLoseScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    // The class name repeated as a string, so renaming the class does not rename the key; the two
    // have to be changed together.
    static constexpr const char* TemplateKey = "SkerrinLoseScreenView";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinLoseScreenView& view);

    // Each optional.
    Engine::Ref<Engine::UI::Button> HomeButton;
    Engine::Ref<Engine::UI::Button> ReplayButton;
    // Unlike the plain buttons this one has its own life cycle: the lose presenter hands it the ad
    // service in OnViewReady and the placement in BindData, and ends it in Dispose.
    Engine::Ref<SkerrinAdsButton> SkipButton;
    Engine::Ref<SkerrinCurrencyView> CurrencyView;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

// Each decoration is a switch plus a widget, and the presenter needs both: with
// useItemUnlockProgressText true but no text assigned, that part is skipped. The switches start
// false, so a view that sets none shows no decoration, yet an item whose progress reaches 1 is
// still unlocked.
class SkerrinWinScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinWinScreenView";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinWinScreenView& view);

    Engine::Ref<Engine::UI::Button> btnHome;
    Engine::Ref<Engine::UI::Button> btnReplay;
    Engine::Ref<Engine::UI::Button> btnNext;
    Engine::Ref<SkerrinAdsButton> btnAds;
    Engine::Ref<SkerrinCurrencyView> currencyView;
    bool useItemUnlockProgressText = false;
    Engine::Ref<Engine::UI::Text> txtItemUnlockProgress;
    bool useItemUnlockProgressImage = false;
    Engine::Ref<Engine::UI::Image> imgItemUnlockProgress;
    // Receives the same sprite as the fill image but no fill amount, so only the other image shows
    // the progress. It has no effect unless the image switch is on and the fill image is set.
    Engine::Ref<Engine::UI::Image> imgItemUnlockProgressBackground;
    bool useItemUnlockProgressSlider = false;
    Engine::Ref<Engine::UI::Slider> sliderItemUnlockProgress;
    bool useLightGlow = false;
    Engine::Ref<Engine::UI::Image> imgLightGlow;
    bool useStarRate = false;
    Engine::Ref<SkerrinStarRateView> starRateView;

    // The accessors return what Ref::Get gives at that moment, which is null for an unset widget,
    // so fetch the pointer where it is used instead of keeping it.
    Engine::UI::Button* BtnHome() const { return btnHome.Get(); }
    Engine::UI::Button* BtnReplay() const { return btnReplay.Get(); }
    Engine::UI::Button* BtnNext() const { return btnNext.Get(); }
    SkerrinAdsButton* BtnAds() const { return btnAds.Get(); }
    SkerrinCurrencyView* CurrencyView() const { return currencyView.Get(); }
    bool UseItemUnlockProgressText() const { return useItemUnlockProgressText; }
    Engine::UI::Text* TxtItemUnlockProgress() const { return txtItemUnlockProgress.Get(); }
    bool UseItemUnlockProgressImage() const { return useItemUnlockProgressImage; }
    Engine::UI::Image* ImgItemUnlockProgress() const { return imgItemUnlockProgress.Get(); }
    Engine::UI::Image* ImgItemUnlockProgressBackground() const { return imgItemUnlockProgressBackground.Get(); }
    bool UseItemUnlockProgressSlider() const { return useItemUnlockProgressSlider; }
    Engine::UI::Slider* SliderItemUnlockProgress() const { return sliderItemUnlockProgress.Get(); }
    bool UseLightGlow() const { return useLightGlow; }
    Engine::UI::Image* ImgLightGlow() const { return imgLightGlow.Get(); }
    bool UseStarRate() const { return useStarRate; }
    SkerrinStarRateView* StarRateView() const { return starRateView.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

// Holds what the two alternate end screens share, so code that only needs the next button can work
// with either through this type.
class BaseEndGameScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    Engine::Ref<Engine::UI::Button> btnNext;

    // Overrides in derived views replace this one, so they must call it or btnNext is not visited.
    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

class SkerrinLoseOP2Screen : public BaseEndGameScreenView {
public:
    static constexpr const char* TemplateKey = "SkerrinLoseOP2Screen";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinLoseOP2Screen& view);

    Engine::Ref<Engine::UI::Button> btnContinue;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

class SkerrinWinOP2Screen : public BaseEndGameScreenView {
public:
    static constexpr const char* TemplateKey = "SkerrinWinOP2Screen";
    static void BuildTemplate(Engine::GameObject& root);
    static void BuildLayout(Engine::GameObject& root, SkerrinWinOP2Screen& view);

    Engine::Ref<Engine::UI::Button> btnX2Reward;
    Engine::Ref<SkerrinCurrencyView> currencyView;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

#pragma once
// The settings button of a home screen. As a dropdown it unfolds (and folds
// again) a list of the sound, music and vibration switches; otherwise it opens
// the settings popup. The switches show and toggle the settings controller's
// state. Clicks are not blocked while a fold runs; each starts its own, and
// IsDropped follows the last one to finish.
//
// The home screen's container calls Init (the component's injection entry).
#include <vector>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/Scene/Transform.hpp"
#include "engine/UI/Button.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinSettingButtonView : public Engine::Component {
public:
    static constexpr float BackgroundSeconds = 0.4f;
    static constexpr float ItemSeconds = 0.15f;
    static constexpr int ItemGapMilliseconds = 100;

    Engine::Ref<Engine::UI::Button> SettingButton;
    bool IsDropdown = false;
    Engine::Ref<Engine::RectTransform> BG;
    std::vector<Engine::Ref<Engine::RectTransform>> ButtonList;
    Engine::Ref<SkerrinOnOffButton> MusicButton;
    Engine::Ref<SkerrinOnOffButton> SoundButton;
    Engine::Ref<SkerrinOnOffButton> VibrateButton;
    bool IsDropped = false;
    std::vector<Engine::Ref<Engine::RectTransform>> ReverseButtonList;

    static auto InjectMethods() { return Engine::DI::Methods(&SkerrinSettingButtonView::Init); }
    void Init(Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
              Models::Controllers::SkerrinSettingDataController& skerrinSettingDataController,
              Services::SkerrinSoundServices& soundServices);

    void InitDropdown();
    void InitButton();
    void OnClickSoundButton();
    void OnClickMusicButton();
    void OnVibrationButton();
    // Not awaited by the click.
    Engine::Async::Task<> OnClick();

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(SettingButton);
        visit(BG);
        visit(ButtonList);
        visit(MusicButton);
        visit(SoundButton);
        visit(VibrateButton);
        visit(ReverseButtonList);
    }

protected:
    void Awake() override;

private:
    Engine::Async::Task<> Unfold();
    Engine::Async::Task<> Fold();

    Tarnwell::Scripts::UIModule::IScreenManager* screenManager_ = nullptr;
    Services::SkerrinSoundServices* soundServices_ = nullptr;
    Models::Controllers::SkerrinSettingDataController* skerrinSettingDataController_ = nullptr;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes

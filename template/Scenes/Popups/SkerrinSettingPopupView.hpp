#pragma once
// The settings popup's view: the sound, music and vibration switches, and a
// replay and a home button that no template code binds (hidden in the
// template's own view; a game that binds them shows them).
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinSettingPopupView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinSettingPopupView";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<SkerrinOnOffButton> SoundButton;
    Engine::Ref<SkerrinOnOffButton> MusicButton;
    Engine::Ref<SkerrinOnOffButton> VibrationButton;
    Engine::Ref<Engine::UI::Button> ReplayButton;
    Engine::Ref<Engine::UI::Button> HomeButton;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(SoundButton);
        visit(MusicButton);
        visit(VibrationButton);
        visit(ReplayButton);
        visit(HomeButton);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

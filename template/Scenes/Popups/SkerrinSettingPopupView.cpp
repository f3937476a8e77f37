/*
 * Builds the settings popup's object tree: a veil, a titled panel, three switch rows, and two
 * buttons that start hidden. The parts are stored on the view component for the presenter to bind.
 */
#include "template/Scenes/Popups/SkerrinSettingPopupView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

void SkerrinSettingPopupView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinSettingPopupView>();
    ViewKit::Veil(root.GetTransform());
    Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {860, 760}, {0, 0})->GetTransform();
    ViewKit::Title("Title", panel, "Settings", {0, 270});

    const float rowWidth = 680.0f;
    // The rows sit 140 apart, at 110, -30 and -170; a further row at that spacing would land at
    // -310, on top of the buttons at -290.
    view->SoundButton = ViewKit::SwitchRow("SoundButton", panel, "Sound", rowWidth, {0, 110});
    view->MusicButton = ViewKit::SwitchRow("MusicButton", panel, "Music", rowWidth, {0, -30});
    view->VibrationButton = ViewKit::SwitchRow("VibrationButton", panel, "Vibration", rowWidth, {0, -170});

    view->ReplayButton = ViewKit::RoundButton("ReplayButton", panel, "Replay", ViewKit::SkyStyle(), {300, 130},
                                              {-170, -290});
    view->HomeButton =
        ViewKit::RoundButton("HomeButton", panel, "Home", ViewKit::SunStyle(), {300, 130}, {170, -290});
    // Only the objects are switched off; the view's references stay set, so code that binds a
    // button can turn it on through them.
    view->ReplayButton->GetGameObject()->SetActive(false);
    view->HomeButton->GetGameObject()->SetActive(false);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

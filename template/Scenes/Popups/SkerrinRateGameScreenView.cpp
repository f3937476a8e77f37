/*
 * Builds the rating popup's object tree in code: a veil, a panel with title and hint, a row of
 * stars, and the two answer buttons. Each star is a button with a dim glyph, plus a lit copy as
 * its child that the presenter scales between nothing and full size. The created parts are stored
 * on the view component, which is how the presenter reaches them.
 */
#include "template/Scenes/Popups/SkerrinRateGameScreenView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

void SkerrinRateGameScreenView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinRateGameScreenView>();
    ViewKit::Veil(root.GetTransform());
    Engine::UI::Image* panel = ViewKit::Panel("Panel", root.GetTransform(), {920, 860}, {0, 0});
    Engine::Transform* box = panel->GetTransform();
    view->Panel = panel->GetGameObject();
    view->TileText = ViewKit::Title("TileText", box, "Enjoying the game?", {0, 300});
    ViewKit::Label("Hint", box, "Tap a star to rate it", SkerrinLook::SmallSize, SkerrinLook::Muted, {760, 70},
                   {0, 200});

    const float step = 160.0f;
    for (int i = 0; i < StarCount; ++i) {
        // Centres the row on the panel: with five stars the offsets are -2 to 2 steps, so x runs
        // -320, -160, 0, 160, 320.
        const Engine::Vector2 at{(static_cast<float>(i) - (StarCount - 1) / 2.0f) * step, 40.0f};
        Engine::UI::Button* star = ViewKit::CircleButton("Star" + std::to_string(i + 1), box, "\u2605",
                                                         ViewKit::SlotStyle(), 140.0f, at);
        // The glyph of an unlit star is dim; the lit one grows in over it.
        if (auto* glyph = ViewKit::LabelOf(*star)) {
            glyph->SetColor(SkerrinLook::Night);
            glyph->SetFontSize(110);
        }
        // The clear image draws nothing itself; it is the parent whose scale carries the lit glyph
        // below it.
        Engine::UI::Image* lit = Engine::UI::DefaultControls::CreateImage("Lit", star->GetTransform(),
                                                                          Engine::Color::Clear());
        ViewKit::Place(lit->GetRectTransform(), {140, 140}, {0, 0});
        // The lit star covers its button, so it must not catch the taps meant for that button.
        lit->SetRaycastTarget(false);
        ViewKit::Label("Glyph", lit->GetTransform(), "\u2605", 110, SkerrinLook::Sun, {140, 140}, {0, 0}, true);
        // Both lists grow in the same pass, so one index means the same star in each; the
        // presenter relies on this.
        view->StarButtons.push_back(star);
        view->StarImages.push_back(lit);
    }

    view->LaterButton =
        ViewKit::RoundButton("LaterButton", box, "Later", ViewKit::SlotStyle(), {320, 140}, {-190, -270});
    view->YesButton = ViewKit::RoundButton("YesButton", box, "Rate", ViewKit::SunStyle(), {320, 140}, {190, -270});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

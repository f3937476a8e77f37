/*
 * Builds the in-level view in code and exposes its widgets to the engine's visitor. BuildTemplate
 * adds the component and passes it to BuildLayout, which creates the widgets under the root and
 * stores them in the view's fields.
 */
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreen.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

void SkerrinGameplayScreen::BuildLayout(Engine::GameObject& root, SkerrinGameplayScreen& view) {
    namespace Look = SkerrinLook;
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    // Both rows are 120 high, so a step of 160 leaves a gap of 40 between them.
    const float secondRowY = ViewParts::TopRowY - 160.0f;

    const Engine::Vector2 homeSize{230.0f, 120.0f};
    view.btnHome = ViewKit::RoundButton("BtnHome", parent, "Home", ViewKit::SlotStyle(), homeSize,
                                        ViewParts::AtSide(-1, homeSize, ViewParts::TopRowY));
    view.levelText = ViewKit::Label("LevelText", parent, "Level 1", 84, Look::Cream, {440.0f, 120.0f},
                                    {0.0f, ViewParts::TopRowY}, true);
    view.currencyView = ViewParts::CoinCounter(parent);

    const Engine::Vector2 rowSize{300.0f, 120.0f};
    view.btnReplay = ViewKit::RoundButton("BtnReplay", parent, "Replay", ViewKit::SkyStyle(), rowSize,
                                          ViewParts::AtSide(-1, rowSize, secondRowY));
    // Side 1 here against -1 for replay puts the two at opposite ends of the row; the size is
    // passed along so that the position can allow for the width.
    view.btnSkip = ViewParts::AdsButton("BtnSkip", parent, "Skip", ViewKit::SunStyle(), rowSize,
                                        ViewParts::AtSide(1, rowSize, secondRowY));
}

// The component has to exist first, because BuildLayout writes into it.
void SkerrinGameplayScreen::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinGameplayScreen>()); }

// A Ref added to the class needs its own line here, or the visitor does not see it.
void SkerrinGameplayScreen::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(btnHome);
    visit(btnReplay);
    visit(btnSkip);
    visit(currencyView);
    visit(levelText);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

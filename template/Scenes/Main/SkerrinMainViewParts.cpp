/*
 * Builds the interface pieces that several main-scene screens share. Each function creates its
 * objects under the given parent, places them in canvas units from the parent's middle, and most
 * return the component the caller goes on to use. The top-bar pieces get their place from AtSide,
 * and the drawing of sprites, labels and buttons is left to ViewKit. Creation order matters
 * throughout, because later siblings are drawn over earlier ones.
 */
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

#include <algorithm>

#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::ViewParts {

namespace Look = SkerrinLook;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransformUtility;

namespace {
// The leading space separates the mark from the label it is appended to.
constexpr const char* PlayMark = " \u25B6";
constexpr const char* StarGlyph = "\u2605";
}  // namespace

Vector2 AtSide(int side, Vector2 size, float y) {
    // For the 340-wide coin counter on the right this gives 540 - 40 - 170 = 330, so its right
    // edge lies at 500, 40 units inside the canvas edge at 540.
    return {side * (CanvasWidth / 2.0f - SideMargin - size.X / 2.0f), y};
}

SkerrinCurrencyView* CoinCounter(Engine::Transform* parent) {
    // The size serves only to work out the centre and is not passed on, so CoinCounterSize has to
    // agree with the size the kit gives its counter.
    return ViewKit::CoinCounter(parent, AtSide(1, CoinCounterSize, TopRowY));
}

SkerrinSettingButtonView* SettingButton(Engine::Transform* parent) {
    const float gear = 130.0f;
    // The 130-unit gear is centred at x = -435, y = 840.
    const Vector2 at = AtSide(-1, {gear, gear}, TopRowY);
    Engine::GameObject* holder = Engine::UI::DefaultControls::CreateUIObject("SettingButtonView", parent);
    // The holder covers the whole parent, so positions inside it are still measured from the
    // parent's middle.
    RectTransformUtility::Stretch(holder->GetComponent<Engine::RectTransform>());

    // The dropdown hangs from just under the gear and unfolds downwards.
    const Vector2 dropSize{560.0f, 420.0f};
    Engine::UI::Image* bg = ViewKit::Panel("Dropdown", holder->GetTransform(), dropSize, {0.0f, 0.0f});
    Engine::RectTransform* bgRect = bg->GetRectTransform();
    // A top-left pivot keeps the upper edge still while the y scale grows, which makes the panel
    // open downwards. The pivot goes in before the position, since the position places the pivot:
    // here -500, 755, which is 20 below the gear.
    bgRect->SetPivot({0.0f, 1.0f});
    bgRect->SetAnchoredPosition({at.X - gear / 2.0f, at.Y - gear / 2.0f - 20.0f});
    // Its shadow goes with it: the panel's first sibling before it.
    Engine::Transform* shadow = holder->GetTransform()->GetChild(0);
    // Taking child 0 relies on the holder having been empty before the panel was made. Under the
    // panel, the shadow folds and moves with it, and as first sibling it stays behind the rows.
    shadow->SetParent(bg->GetTransform(), false);
    shadow->SetAsFirstSibling();
    auto* shadowRect = shadow->GetGameObject()->GetComponent<Engine::RectTransform>();
    ViewKit::Place(shadowRect, dropSize, {0.0f, -2.0f * Look::ShadowDrop});

    auto* view = holder->AddComponent<SkerrinSettingButtonView>();
    const char* names[] = {"Music", "Sound", "Vibrate"};
    // Names and toggles are matched by index, so a new switch needs an entry in both arrays and a
    // higher loop count.
    Engine::Ref<SkerrinOnOffButton>* toggles[] = {&view->MusicButton, &view->SoundButton, &view->VibrateButton};
    for (int i = 0; i < 3; ++i) {
        // Rows are centred at y = 130, 0 and -130 in the 420-high panel; being 110 high, they
        // leave 20 units between them.
        Engine::GameObject* item = Engine::UI::DefaultControls::CreateUIObject(std::string(names[i]) + "Item", bg->GetTransform());
        ViewKit::Place(item->GetComponent<Engine::RectTransform>(), {dropSize.X - 60.0f, 110.0f},
                       {0.0f, dropSize.Y / 2.0f - 80.0f - i * 130.0f});
        *toggles[i] = ViewKit::SwitchRow(std::string(names[i]) + "Button", item->GetTransform(), names[i],
                                         dropSize.X - 60.0f, {0.0f, 0.0f});
        // The list holds the row holders and not the switches, so scaling an entry scales the
        // whole row.
        view->ButtonList.push_back(item->GetComponent<Engine::RectTransform>());
    }
    view->BG = bgRect;
    view->IsDropdown = true;
    view->SettingButton = ViewKit::CircleButton("SettingButton", holder->GetTransform(), "\u2699", ViewKit::SkyStyle(), gear, at);
    // Folded until the home's container gives it its services.
    bgRect->SetLocalScale({1.0f, 0.0f, 1.0f});
    for (auto& item : view->ButtonList) item->SetLocalScale({0.0f, 0.0f, 0.0f});
    return view;
}

void BoardMark(Engine::Transform* parent, Vector2 position, float cellSize) {
    Engine::GameObject* mark = Engine::UI::DefaultControls::CreateUIObject("BoardMark", parent);
    const float gap = cellSize * 0.18f;
    // For a cell size of 100 the gap is 18, the mark is 336 wide and the cells are centred at
    // -118, 0 and 118.
    ViewKit::Place(mark->GetComponent<Engine::RectTransform>(), {cellSize * 3.0f + gap * 2.0f, cellSize}, position);
    const Color fills[] = {Look::Cream, Look::Sun, Look::Coral};
    const Color edges[] = {Look::CreamEdge, Look::SunEdge, Look::CoralEdge};
    for (int i = 0; i < 3; ++i) {
        Engine::UI::Image* cell = Engine::UI::DefaultControls::CreateImage("Cell" + std::to_string(i), mark->GetTransform());
        cell->SetSprite(ViewKit::RoundedSprite({cellSize, cellSize}, cellSize * 0.2f, fills[i], cellSize * 0.05f, edges[i]));
        // The mark is decoration and must not take presses meant for what lies behind it.
        cell->SetRaycastTarget(false);
        ViewKit::Place(cell->GetRectTransform(), {cellSize, cellSize}, {(i - 1) * (cellSize + gap), 0.0f});
    }
}

SkerrinAdsButton* AdsButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                            const ViewKit::ButtonStyle& style, Vector2 size, Vector2 position) {
    return ViewKit::RoundButtonOf<SkerrinAdsButton>(name, parent, label + PlayMark, style, size, position);
}

Engine::UI::Image* LightGlow(Engine::Transform* parent, Vector2 position) {
    Engine::UI::Image* glow = Engine::UI::DefaultControls::CreateImage("LightGlow", parent);
    glow->SetSprite(ViewKit::CircleSprite(560.0f, Color(1.0f, 0.84f, 0.35f, 0.22f)));
    glow->SetRaycastTarget(false);
    ViewKit::Place(glow->GetRectTransform(), {560.0f, 560.0f}, position);
    // Each ray is a bar crossing the centre, so six bars 30 degrees apart, from 0 to 150, give
    // twelve beams round the full circle. They are children of the glow, so moving, turning or
    // hiding the returned image takes them along.
    for (int i = 0; i < 6; ++i) {
        Engine::UI::Image* ray = Engine::UI::DefaultControls::CreateImage("Ray" + std::to_string(i), glow->GetTransform());
        ray->SetSprite(ViewKit::RoundedSprite({90.0f, 620.0f}, 45.0f, Color(1.0f, 0.86f, 0.4f, 0.2f)));
        ray->SetRaycastTarget(false);
        ViewKit::Place(ray->GetRectTransform(), {90.0f, 620.0f}, {0.0f, 0.0f});
        ray->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, i * 30.0f});
    }
    return glow;
}

SkerrinStarRateView* StarRow(Engine::Transform* parent, Vector2 position) {
    Engine::GameObject* row = Engine::UI::DefaultControls::CreateUIObject("StarRate", parent);
    ViewKit::Place(row->GetComponent<Engine::RectTransform>(), {900.0f, 320.0f}, position);
    auto* stars = row->AddComponent<SkerrinStarRateView>();
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const int size = middle ? 270 : 210;
        // Centres lie at x = -260, 0 and 260; the middle star is raised to 40 while the outer two
        // sit at -10.
        const Vector2 at{(i - 1) * 260.0f, middle ? 40.0f : -10.0f};
        auto star = [&](const char* kind, Color color) {
            Engine::UI::Text* glyph = ViewKit::Label(std::string(kind) + std::to_string(i), row->GetTransform(),
                                                     StarGlyph, size, color, {320.0f, 320.0f}, at, true);
            glyph->SetAlignment(Engine::Render::TextAnchor::MiddleCenter);
            return glyph->GetGameObject();
        };
        // Off and on stars share place and size, and the on star is made second so that it covers
        // the off one. Both lists use the same index for a star, and lighting or clearing it comes
        // down to showing or hiding its on object.
        stars->StarOffList.push_back(star("StarOff", Look::SlotEdge));
        stars->StarOnList.push_back(star("StarOn", Look::Sun));
    }
    return stars;
}

Engine::UI::Slider* ProgressBar(Engine::Transform* parent, Vector2 size, Vector2 position) {
    Engine::UI::Image* track = Engine::UI::DefaultControls::CreateImage("ProgressBar", parent);
    // A corner radius of half the height gives the bar round ends; the fill uses the same radius
    // to match the track.
    track->SetSprite(ViewKit::RoundedSprite(size, size.Y / 2.0f, Look::Slot, 4.0f, Look::SlotEdge));
    ViewKit::Place(track->GetRectTransform(), size, position);
    Engine::GameObject* area = Engine::UI::DefaultControls::CreateUIObject("FillArea", track->GetTransform());
    RectTransformUtility::Stretch(area->GetComponent<Engine::RectTransform>());
    Engine::UI::Image* fill = Engine::UI::DefaultControls::CreateImage("Fill", area->GetTransform());
    fill->SetSprite(ViewKit::RoundedSprite(size, size.Y / 2.0f, Look::Sun));
    fill->SetRaycastTarget(false);
    RectTransformUtility::Stretch(fill->GetRectTransform());
    auto* slider = track->GetGameObject()->AddComponent<Engine::UI::Slider>();
    slider->SetFillRect(fill->GetRectTransform());
    // The slider only displays progress, so the player cannot drag it; code still sets its value.
    slider->SetInteractable(false);
    slider->SetValue(0.0f);
    return slider;
}

void AdSlot(Engine::Transform* parent, Vector2 position) {
    Engine::UI::Image* frame =
        ViewKit::Panel("AdSlot", parent, {920.0f, 780.0f}, position, Look::Slot, Look::SlotEdge);
    ViewKit::Label("AdLabel", frame->GetTransform(), "Advertisement", Look::SmallSize, Look::Muted, {600.0f, 80.0f},
                   {0.0f, 0.0f})
        ->SetAlignment(Engine::Render::TextAnchor::MiddleCenter);
}

Engine::UI::Button* BigButton(const char* name, Engine::Transform* parent, const char* label,
                              const ViewKit::ButtonStyle& style, Engine::Vector2 size,
                              Engine::Vector2 position, int fontSize) {
    Engine::UI::Button* button = ViewKit::RoundButton(name, parent, label, style, size, position);
    // A button without a label text is returned as the kit made it, and the font size is then
    // ignored.
    if (Engine::UI::Text* text = ViewKit::LabelOf(*button)) text->SetFontSize(fontSize);
    return button;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::ViewParts

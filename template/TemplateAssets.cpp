/*
 * Builds the template's flying coin, praise and combo words and toast view in code, and files them
 * in the asset catalog under string keys. RegisterTemplateAssets stores builders only; the objects
 * come into being when a builder is run on a root. The helpers above it each fill in a given
 * object or root, and the toast builder also wires the controller that later drives the view.
 */
#include "template/TemplateAssets.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Render/Font.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/TextLayout.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/WorldText.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/ToastController.hpp"

namespace Skerrin {

namespace {

using Engine::Assets::AssetCatalog;
namespace Look = Velmora::Skerrin::Skerrin::Scenes::SkerrinLook;
namespace ViewKit = Velmora::Skerrin::Skerrin::Scenes::ViewKit;

// The coin's own shades beside the board's yellow.
constexpr Engine::Color CoinRim = Look::Rgb(196, 128, 18);
constexpr Engine::Color CoinShine = Look::Rgb(255, 236, 150);
constexpr Engine::Color PraiseShade = Look::Rgb(27, 31, 58, 230);
constexpr Engine::Color ToastPanel = Look::Rgb(27, 31, 58, 235);

constexpr float FlyingCoinSize = 72.0f;
constexpr float ToastWidth = 760.0f;
constexpr float ToastHeight = 120.0f;
// Distance of the top and bottom anchors from their screen edges; BuildToastView negates it for
// the top, where inward is down.
constexpr float ToastMargin = 280.0f;

// Decoration never catches a tap meant for the screen below.
Engine::UI::Image* AddDecoration(Engine::GameObject& object, std::shared_ptr<Engine::Render::Sprite> sprite,
                                 Engine::Vector2 size) {
    // Works on a bare root as well as on an object that already has its rectangle.
    object.GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

void BuildFlyingCoin(Engine::GameObject& root) {
    AddDecoration(root, ViewKit::CircleSprite(FlyingCoinSize, Look::Sun, 7.0f, CoinRim),
                  {FlyingCoinSize, FlyingCoinSize});
    auto* shine = Engine::GameObject::Create("Shine", root.GetTransform());
    // All measures follow FlyingCoinSize: at 72 the shine is about 20 units wide and sits about
    // 11.5 left of and above the centre, so resizing the coin keeps its look.
    const float shineSize = FlyingCoinSize * 0.28f;
    AddDecoration(*shine, ViewKit::CircleSprite(shineSize, CoinShine), {shineSize, shineSize});
    shine->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
        {-FlyingCoinSize * 0.16f, FlyingCoinSize * 0.16f});
}

Engine::UI::WorldText* AddWorldText(Engine::GameObject& object, const std::string& text, Engine::Color color,
                                    int fontSize) {
    auto* label = object.AddComponent<Engine::UI::WorldText>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(fontSize);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(Engine::Render::TextAnchor::MiddleCenter);
    return label;
}

// A bold word over a dark drop shade, about two cells wide.
AssetCatalog::PrefabBuilder PraiseEffect(std::string word, Engine::Color color, int fontSize) {
    // The builder outlives this call and may run more than once, so it owns its word and passes it
    // on without moving it out.
    return [word = std::move(word), color, fontSize](Engine::GameObject& root) {
        auto* shade = Engine::GameObject::Create("Shade", root.GetTransform());
        // Slightly right and down, so the dark copy shows as an edge beside the face, which is
        // created after it.
        shade->GetTransform()->SetLocalPosition({0.05f, -0.05f, 0.0f});
        AddWorldText(*shade, word, PraiseShade, fontSize);
        auto* face = Engine::GameObject::Create("Face", root.GetTransform());
        AddWorldText(*face, word, color, fontSize);
    };
}

// Turns an object into a sizeless point on its parent. Equal minimum and maximum anchors stop it
// stretching, and position is then the offset from that point: anchor (0.5, 0) with (0, 280) lies
// 280 units above the middle of the bottom edge. The object must already have a RectTransform, as
// the result is used untested.
Engine::RectTransform* Anchored(Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 position) {
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildToastView(Engine::GameObject& root) {
    // MakeCanvas gives the view a canvas of its own, and the sorting order decides which other
    // canvases it covers.
    Engine::UI::DefaultControls::MakeCanvas(root)->SetSortingOrder(ToastSortingOrder);
    auto* toast = root.AddComponent<Velmora::Skerrin::Skerrin::Services::ToastController>();

    using Engine::UI::DefaultControls;
    auto* bottom = DefaultControls::CreateUIObject("BottomObj", root.GetTransform());
    Anchored(bottom, {0.5f, 0.0f}, {0.0f, ToastMargin});
    auto* top = DefaultControls::CreateUIObject("TopObj", root.GetTransform());
    Anchored(top, {0.5f, 1.0f}, {0.0f, -ToastMargin});
    auto* center = DefaultControls::CreateUIObject("CenterObj", root.GetTransform());
    Anchored(center, {0.5f, 0.5f}, {0.0f, 0.0f});

    // The bottom anchor is only the first parent, matching SetContent's default position;
    // SetContent moves the panel under whichever anchor a message asks for.
    auto* panel = DefaultControls::CreateUIObject("ToastObj", bottom->GetTransform());
    AddDecoration(*panel, ViewKit::RoundedSprite({ToastWidth, ToastHeight}, 36.0f, ToastPanel, 4.0f, Look::Sky),
                  {ToastWidth, ToastHeight});
    auto* text = ViewKit::Label("TxtToast", panel->GetTransform(), "", 44, Look::Cream,
                                {ToastWidth - 60.0f, ToastHeight - 20.0f}, {0.0f, 0.0f}, true);
    // Keeps the message on one line, as the panel has a fixed height.
    text->SetWrap(false);
    // Hidden until the first SetContent, which switches it on; otherwise an empty panel would show
    // as soon as the view exists.
    panel->SetActive(false);

    // These links are what SetContent works through. Without toastObj it returns at once, and
    // without txtToast the panel would appear with no message.
    toast->bottomObj = bottom;
    toast->topObj = top;
    toast->centerObj = center;
    toast->toastObj = panel;
    toast->txtToast = text;
}

// The first entry under a key wins. An asset already in the catalog is kept, so a game can supply
// its own before this runs, and running the registration twice adds nothing.
void AddPrefabOnce(const std::string& key, AssetCatalog::PrefabBuilder builder) {
    if (!AssetCatalog::Contains(key)) AssetCatalog::AddPrefab(key, std::move(builder));
}

}  // namespace

void RegisterTemplateAssets() {
    AddPrefabOnce(Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController::DefaultItemKey,
                  BuildFlyingCoin);
    // The seven keys from here to "x4" are the ones SkerrinVFXSpawnService puts in its default
    // lists; a key changed on one side must be changed on the other, or drawing it finds no
    // template from here.
    AddPrefabOnce("amazing", PraiseEffect("Amazing!", Look::Sun, 64));
    AddPrefabOnce("perfect", PraiseEffect("Perfect!", Look::Coral, 64));
    AddPrefabOnce("toohot", PraiseEffect("Too hot!", Look::Coral, 64));
    AddPrefabOnce("youregood", PraiseEffect("You're good!", Look::Sun, 56));
    // The font grows by 8 with each combo step, from 80 to 96.
    AddPrefabOnce("x2", PraiseEffect("x2", Look::Sun, 80));
    AddPrefabOnce("x3", PraiseEffect("x3", Look::Coral, 88));
    AddPrefabOnce("x4", PraiseEffect("x4", Look::Coral, 96));
    AddPrefabOnce(ToastViewKey, BuildToastView);
}

}  // namespace Skerrin

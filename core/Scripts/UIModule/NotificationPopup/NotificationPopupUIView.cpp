/*
 * Builds the popup's object tree in code and registers the builder under TemplateKey.
 * BuildTemplate lays a dimmed backdrop, a shadow and a panel under the root, fills the panel with
 * two labels and two button groups, and stores the parts in the view's fields. The presenter
 * reaches the parts through those fields, and VisitReferences reports the same fields to the
 * engine.
 */
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"

#include <memory>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Tarnwell::Scripts::UIModule {

using namespace Engine;
using namespace Engine::UI;

namespace {

// The puzzle board's look: a navy panel rounded like the cells, a cream
// title, and bold labels that read at a glance.
constexpr Render::Color32 Veil{8, 10, 24, 190};
constexpr Render::Color32 Shadow{12, 14, 30, 150};
constexpr Render::Color32 Panel{42, 48, 86, 255};
constexpr Render::Color32 PanelEdge{66, 74, 120, 255};
constexpr Color Cream = Color::FromBytes(246, 243, 236);
constexpr Color Muted = Color::FromBytes(190, 196, 226);
constexpr Color Night = Color::FromBytes(27, 31, 58);
constexpr Vector2 PanelSize{860, 620};
// At x -190 and 190 two buttons cover -350 to -30 and 30 to 350. That leaves a gap of 60 and stays
// inside the panel's half width of 430.
constexpr Vector2 ButtonSize{320, 140};
constexpr int LabelSize = 52;

// The shadow passes no outline, so its width is 0; the panel and the buttons give both a width and
// an edge colour.
std::shared_ptr<Render::Sprite> Rounded(Vector2 size, float radius, Render::Color32 fill, float outline = 0.0f,
                                        Render::Color32 edge = Render::Color32::Black()) {
    return Render::Sprite::CreateShape({Render::ShapeKind::RoundedRectangle, fill, radius, outline, edge}, size.X,
                                       size.Y);
}

// Both anchors and the pivot sit at the middle, so size is the real size and position is the
// offset from the parent's centre. With the anchors apart, the size would depend on the parent.
RectTransform* Centered(RectTransform* rect, Vector2 size, Vector2 position) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Button* RoundButton(const char* name, Transform* parent, const char* label, Render::Color32 fill,
                    Render::Color32 edge, Color labelColor, Vector2 position) {
    Button* button = DefaultControls::CreateButton(name, parent, label);
    Centered(button->GetRectTransform(), ButtonSize, position);
    button->GetComponent<Image>()->SetSprite(Rounded(ButtonSize, 42.0f, fill, 7.0f, edge));
    // The template is built inactive: the label is found among inactive children.
    if (auto* text = button->GetComponentInChildren<Text>(true)) {
        text->SetFontSize(LabelSize);
        text->SetFontStyle(Render::FontStyle::Bold);
        text->SetColor(labelColor);
        // The label takes no pointer hits itself, which leaves them to the button's own image.
        text->SetRaycastTarget(false);
    }
    return button;
}

// Starts with empty text; SetNotificationContent in the presenter fills it from the model at each
// opening.
Text* Label(const char* name, Transform* parent, int size, Color color, Vector2 box, Vector2 position,
            bool bold) {
    Text* text = DefaultControls::CreateText(name, parent, "", size);
    text->SetColor(color);
    if (bold) text->SetFontStyle(Render::FontStyle::Bold);
    text->SetRaycastTarget(false);
    Centered(text->GetRectTransform(), box, position);
    return text;
}

void BuildTemplate(GameObject& root) {
    RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    auto* view = root.AddComponent<NotificationPopupUIView>();
    UIScreenTransition::AddTimedTransition(root, 0.2);

    // Backdrop, shadow and box are siblings created from back to front, so keep this order.
    Image* dim = DefaultControls::CreateImage("Dim", root.GetTransform());
    dim->SetColor(Color::FromBytes(Veil.R, Veil.G, Veil.B, Veil.A));
    RectTransformUtility::Stretch(dim->GetRectTransform());
    Image* shadow = DefaultControls::CreateImage("BoxShadow", root.GetTransform());
    shadow->SetSprite(Rounded(PanelSize, 56.0f, Shadow));
    shadow->SetRaycastTarget(false);
    // The shadow is as large as the box but 24 lower. Its bottom edge is at -334 against -310, so
    // a strip of 24 shows below the panel.
    Centered(shadow->GetRectTransform(), PanelSize, {0, -24});
    Image* box = DefaultControls::CreateImage("Box", root.GetTransform());
    box->SetSprite(Rounded(PanelSize, 56.0f, Panel, 8.0f, PanelEdge));
    Centered(box->GetRectTransform(), PanelSize, {0, 0});
    Transform* boxTransform = box->GetTransform();

    // Heights from the panel's centre: the title covers 145 to 255, the content -60 to 140 and the
    // buttons -260 to -120. Larger text boxes need these positions moved too.
    Text* title = Label("TxtTitle", boxTransform, 68, Cream, {780, 110}, {0, 200}, true);
    Text* content = Label("TxtContent", boxTransform, 46, Muted, {760, 200}, {0, 40}, false);

    // The group is stretched over the box and so shares its centre, which lets button positions
    // use the same coordinates as the labels.
    GameObject* notice = DefaultControls::CreateUIObject("NoticeObj", boxTransform);
    RectTransformUtility::Stretch(notice->GetComponent<RectTransform>());
    Button* okNotice = RoundButton("BtnOkNotice", notice->GetTransform(), "Yes", {72, 199, 132, 255},
                                   {36, 150, 92, 255}, Cream, {-190, -190});
    Button* cancel = RoundButton("BtnCancel", notice->GetTransform(), "No", {239, 71, 86, 255}, {196, 42, 62, 255},
                                 Cream, {190, -190});

    // BtnOk stands in the same row as the other two buttons and would overlap both. SwitchMode
    // avoids this by activating one group and deactivating the other.
    GameObject* close = DefaultControls::CreateUIObject("CloseObj", boxTransform);
    RectTransformUtility::Stretch(close->GetComponent<RectTransform>());
    Button* ok = RoundButton("BtnOk", close->GetTransform(), "OK", {255, 196, 54, 255}, {230, 152, 24, 255}, Night,
                             {0, -190});

    // The presenter uses these parts without checking them for null, so all seven must be set
    // here.
    view->txtTitle = title;
    view->txtContent = content;
    view->btnOk = ok;
    view->btnOkNotice = okNotice;
    view->btnCancel = cancel;
    view->noticeObj = notice;
    view->closeObj = close;
}

}  // namespace

// The catalog receives the builder function, not a finished object.
void NotificationPopupUIView::RegisterTemplate() { Assets::AssetCatalog::AddPrefab(TemplateKey, &BuildTemplate); }

// The base view's references are reported first, then the seven set in BuildTemplate. A new
// reference field has to be added in both places.
void NotificationPopupUIView::VisitReferences(ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(txtTitle);
    visit(txtContent);
    visit(btnOk);
    visit(btnOkNotice);
    visit(btnCancel);
    visit(noticeObj);
    visit(closeObj);
}

}  // namespace Tarnwell::Scripts::UIModule

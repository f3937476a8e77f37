#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"

#include <memory>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Tarnwell::Scripts::UIModule {

using namespace Engine;
using namespace Engine::UI;

namespace {

Button* Labelled(Button* button, Color color) {
    if (auto* label = button->GetComponentInChildren<Text>()) label->SetFontSize(44);
    button->GetComponent<Image>()->SetColor(color);
    return button;
}

RectTransform* Centered(RectTransform* rect, Vector2 size, Vector2 position) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildTemplate(GameObject& root) {
    RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    auto* view = root.AddComponent<NotificationPopupUIView>();
    UIScreenTransition::AddTimedTransition(root, 0.2);

    Image* dim = DefaultControls::CreateImage("Dim", root.GetTransform(), Color(0, 0, 0, 0.6f));
    RectTransformUtility::Stretch(dim->GetRectTransform());
    Image* box = DefaultControls::CreateImage("Box", root.GetTransform(), Color(0.95f, 0.95f, 0.9f));
    Centered(box->GetRectTransform(), {800, 500}, {0, 0});
    Transform* boxTransform = box->GetTransform();

    Text* title = DefaultControls::CreateText("TxtTitle", boxTransform, "", 56);
    title->SetColor(Color(0.1f, 0.1f, 0.1f));
    Centered(title->GetRectTransform(), {760, 90}, {0, 170});
    Text* content = DefaultControls::CreateText("TxtContent", boxTransform, "", 40);
    content->SetColor(Color(0.2f, 0.2f, 0.2f));
    Centered(content->GetRectTransform(), {760, 160}, {0, 40});

    GameObject* notice = DefaultControls::CreateUIObject("NoticeObj", boxTransform);
    RectTransformUtility::Stretch(notice->GetComponent<RectTransform>());
    Button* okNotice = DefaultControls::CreateButton("BtnOkNotice", notice->GetTransform(), "Yes");
    Centered(okNotice->GetRectTransform(), {300, 110}, {-180, -160});
    Labelled(okNotice, Color(0.3f, 0.75f, 0.35f));
    Button* cancel = DefaultControls::CreateButton("BtnCancel", notice->GetTransform(), "No");
    Centered(cancel->GetRectTransform(), {300, 110}, {180, -160});
    Labelled(cancel, Color(0.85f, 0.35f, 0.3f));

    GameObject* close = DefaultControls::CreateUIObject("CloseObj", boxTransform);
    RectTransformUtility::Stretch(close->GetComponent<RectTransform>());
    Button* ok = DefaultControls::CreateButton("BtnOk", close->GetTransform(), "OK");
    Centered(ok->GetRectTransform(), {300, 110}, {0, -160});
    Labelled(ok, Color(0.3f, 0.55f, 0.85f));

    view->txtTitle = title;
    view->txtContent = content;
    view->btnOk = ok;
    view->btnOkNotice = okNotice;
    view->btnCancel = cancel;
    view->noticeObj = notice;
    view->closeObj = close;
}

}  // namespace

void NotificationPopupUIView::RegisterTemplate() { Assets::AssetCatalog::AddPrefab(TemplateKey, &BuildTemplate); }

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

/*
 * Builds a category tab and binds it to its model. The template stacks two buttons and an icon;
 * binding shows one of the buttons, and a click on either runs the handler stored by the last
 * bind, which passes the model to its own selection callback.
 */
#include "template/Scenes/Main/CollectionNew/TopButtonBar.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

Engine::GameObject* TopButtonBarItemView::BuildTemplate(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("TopButtonBarItemView", parent);
    ViewKit::Place(root->GetComponent<Engine::RectTransform>(), {Width, Height}, {0, 0});
    auto* view = root->AddComponent<TopButtonBarItemView>();
    view->btnNormal = ViewKit::RoundButton("btnNormal", root->GetTransform(), "", ViewKit::SlotStyle(),
                                           {Width - 10, Height - 10}, {0, 0});
    view->btnChoose = ViewKit::RoundButton("btnChoose", root->GetTransform(), "", ViewKit::SunStyle(),
                                           {Width - 10, Height - 10}, {0, 0});
    Engine::UI::Image* icon = Engine::UI::DefaultControls::CreateImage("imgIcon", root->GetTransform());
    ViewKit::Place(icon->GetRectTransform(), {96, 96}, {0, 0});
    icon->SetPreserveAspect(true);
    // The icon lies over both buttons, so it must not take the pointer events meant for them.
    icon->SetRaycastTarget(false);
    view->imgIcon = icon;
    return root;
}

void TopButtonBarItemView::Awake() {
    for (const auto* button : {&btnChoose, &btnNormal})
        if (*button) (*button)->OnClick().AddListener([this] {
                // Runs a copy, so the callable survives if the click binds the tab again and
                // replaces OnButtonClick.
                if (auto handler = OnButtonClick) handler();
            });
}

void TopButtonPresenter::BindData(TopButtonItemModelPtr model) {
    TopButtonBarItemView* view = View();
    if (view == nullptr || model == nullptr) return;
    if (view->imgIcon) view->imgIcon->SetSprite(model->Icon);
    // Index 2 with SelectedIndex 0 shows btnNormal; a changed selection appears only after binding
    // again.
    const bool current = model->Index == model->SelectedIndex;
    if (view->btnChoose) view->btnChoose->GetGameObject()->SetActive(current);
    if (view->btnNormal) view->btnNormal->GetGameObject()->SetActive(!current);
    // Held weakly, so the view does not keep an old model alive.
    std::weak_ptr<TopButtonItemModel> weak = model;
    view->OnButtonClick = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto handler = self->OnSelected) handler(self);
    };
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew

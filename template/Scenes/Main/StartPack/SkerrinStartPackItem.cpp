/*
 * Builds the reward row's template and fills a row from its model. BuildTemplate stores the icon
 * and text in the view, and Bind later writes to them, loading the icon first and setting the text
 * after it.
 */
#include "template/Scenes/Main/StartPack/SkerrinStartPackItem.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

namespace Look = SkerrinLook;

Engine::GameObject* SkerrinStartPackItemView::BuildTemplate(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("SkerrinStartPackItemView", parent);
    ViewKit::Place(root->GetComponent<Engine::RectTransform>(), {Width, Height}, {0, 0});
    auto* view = root->AddComponent<SkerrinStartPackItemView>();
    Engine::UI::Image* back = Engine::UI::DefaultControls::CreateImage("Back", root->GetTransform());
    // The back is 12 units shorter than the row, so rows stacked edge to edge still show a gap.
    back->SetSprite(ViewKit::RoundedSprite({Width, Height - 12}, 36, Look::Night, 5.0f, Look::SlotEdge));
    ViewKit::Place(back->GetRectTransform(), {Width, Height - 12}, {0, 0});
    back->SetRaycastTarget(false);
    Engine::UI::Image* icon = Engine::UI::DefaultControls::CreateImage("imgIcon", root->GetTransform());
    icon->SetSprite(ViewKit::CircleSprite(80, Look::Sun, 6.0f, Look::SunEdge));
    // The icon's centre lies at x = -310, which leaves 30 units between it and the row's left
    // edge.
    ViewKit::Place(icon->GetRectTransform(), {80, 80}, {-Width / 2 + 70, 0});
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    view->imgIcon = icon;
    view->txtValue = ViewKit::Label("txtValue", root->GetTransform(), "", Look::BodySize, Look::Cream,
                                    {Width - 180, Height - 20}, {50, 0}, true);
    return root;
}

Engine::Async::Task<> SkerrinStartPackItemPresenter::Bind(SkerrinStartPackItemModelPtr model) {
    Engine::Ref<SkerrinStartPackItemView> view(View());
    // With no model the row keeps what it showed before.
    if (!view || model == nullptr) co_return;
    if (!model->IconAddress.empty()) {
        auto sprite = co_await loadImageHelper_.LoadLocalSprite(model->IconAddress);
        // The view can be destroyed while the sprite loads, so the reference is tested again
        // before use.
        if (!view) co_return;
        if (view->imgIcon) view->imgIcon->SetSprite(sprite);
    }
    if (view->txtValue) view->txtValue->SetText(model->Value);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack

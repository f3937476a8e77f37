/*
 * Gives the presenter access to the popup's parts through null-checked accessors, so a view built
 * without one of them still works for the rest. BuildTemplate fills the references, and
 * VisitReferences hands them to the engine's visitor.
 */
#pragma once
// The item-suggestion popup's view: the item's name and picture, the claim
// button (a rewarded ad) and the close button.
#include <memory>
#include <string>

#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinSuggestPopupView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    // The same key names the prefab in the asset catalog and the view in the presenter's popup
    // attribute, so both sides must use this constant.
    static constexpr const char* TemplateKey = "SkerrinSuggestPopupView";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::UI::Text> textItemName;
    Engine::Ref<Engine::UI::Image> imageItemIcon;
    Engine::Ref<Engine::UI::Button> buttonClaim;
    Engine::Ref<Engine::UI::Button> buttonClose;

    // Without a text widget this gives an empty string, the same result as a widget whose text is
    // empty.
    std::string ItemName() const { return textItemName ? textItemName->GetText() : std::string(); }
    void SetItemName(std::string name) {
        if (textItemName) textItemName->SetText(std::move(name));
    }
    std::shared_ptr<Engine::Render::Sprite> ItemIcon() const {
        return imageItemIcon ? imageItemIcon->GetSprite() : nullptr;
    }
    // Takes the shared pointer by value and moves it on, so a caller that moves its own in adds no
    // extra reference count. Without an image widget the sprite is dropped.
    void SetItemIcon(std::shared_ptr<Engine::Render::Sprite> sprite) {
        if (imageItemIcon) imageItemIcon->SetSprite(std::move(sprite));
    }
    // Returns a pointer the caller does not own.
    Engine::UI::Button* ButtonClaim() const { return buttonClaim.Get(); }
    Engine::UI::Button* ButtonClose() const { return buttonClose.Get(); }

    // Lists each Ref field of this class after the base's own; a new Ref field needs a line here,
    // or the visitor will not be shown it.
    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(textItemName);
        visit(imageItemIcon);
        visit(buttonClaim);
        visit(buttonClose);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

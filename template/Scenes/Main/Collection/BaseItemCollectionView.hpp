#pragma once
// A cell of the older collection screen: one look per item status
// (unlocked, locked, owned), the item picture, its price, and the Select and
// Buy buttons. The cell presenter sets the looks and the button listeners.
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

class BaseItemCollectionView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    Engine::Ref<Engine::GameObject> UnlockedObj;
    Engine::Ref<Engine::GameObject> LockedObj;
    Engine::Ref<Engine::GameObject> OwnedObj;
    Engine::Ref<Engine::UI::Image> ItemImage;
    Engine::Ref<Engine::UI::Text> PriceText;
    Engine::Ref<Engine::UI::Button> SelectButton;
    Engine::Ref<Engine::UI::Button> BuyItemButton;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        TViewComponent::VisitReferences(visit);
        visit(UnlockedObj);
        visit(LockedObj);
        visit(OwnedObj);
        visit(ItemImage);
        visit(PriceText);
        visit(SelectButton);
        visit(BuyItemButton);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection

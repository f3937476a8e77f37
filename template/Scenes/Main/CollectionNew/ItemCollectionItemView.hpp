#pragma once
// A shop cell's view: its looks (plain, selected, used, start pack), the item
// picture, the price with its coin lock, and one button per way of buying
// plus Select and Use. Each button invokes its callback when one is set; the
// item view helper sets them on every binding.
#include <cstdint>
#include <functional>

#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class ItemCollectionItemView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    // The cell template's size on the 1080 x 1920 canvas.
    static constexpr float Width = 300.0f;
    static constexpr float Height = 380.0f;
    // Builds a cell template under parent and answers its root.
    static Engine::GameObject* BuildTemplate(Engine::Transform* parent);

    Engine::Ref<Engine::GameObject> objChoose;
    Engine::Ref<Engine::GameObject> objNormal;
    Engine::Ref<Engine::GameObject> objUsed;
    Engine::Ref<Engine::GameObject> objStaredPack;
    Engine::Ref<Engine::GameObject> objChooseStaredPack;
    Engine::Ref<Engine::UI::Image> imgIcon;
    Engine::Ref<Engine::UI::Image> imgLockBuyCoin;
    Engine::Ref<Engine::UI::Text> txtPrice;
    Engine::Ref<Engine::UI::Button> btnBuyCoin;
    Engine::Ref<Engine::UI::Button> btnBuyAds;
    Engine::Ref<Engine::UI::Button> btnBuyIap;
    Engine::Ref<Engine::UI::Button> btnDailyReward;
    Engine::Ref<Engine::UI::Button> btnLuckySpin;
    Engine::Ref<Engine::UI::Button> btnSelect;
    Engine::Ref<Engine::UI::Button> btnUse;
    Engine::Ref<Engine::UI::Button> btnStartPack;

    std::function<void()> OnBuyCoin;
    std::function<void()> OnBuyAds;
    std::function<void()> OnBuyIap;
    std::function<void()> OnSelect;
    std::function<void()> OnUse;
    std::function<void()> OnBuyDailyReward;
    std::function<void()> OnBuyLuckySpin;
    std::function<void()> OnBuyStartPack;

    // Drops all eight callbacks: taps do nothing until the next binding sets them.
    void ClearCallbacks();
    // Counts the bindings started on this view, so that a binding which
    // finishes after a newer one began knows it is stale.
    std::uint64_t BeginBinding() { return ++bindingVersion_; }
    bool IsCurrentBinding(std::uint64_t version) const { return version == bindingVersion_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        TViewComponent::VisitReferences(visit);
        visit(objChoose);
        visit(objNormal);
        visit(objUsed);
        visit(objStaredPack);
        visit(objChooseStaredPack);
        visit(imgIcon);
        visit(imgLockBuyCoin);
        visit(txtPrice);
        visit(btnBuyCoin);
        visit(btnBuyAds);
        visit(btnBuyIap);
        visit(btnDailyReward);
        visit(btnLuckySpin);
        visit(btnSelect);
        visit(btnUse);
        visit(btnStartPack);
    }

protected:
    void Awake() override;

private:
    std::uint64_t bindingVersion_ = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew

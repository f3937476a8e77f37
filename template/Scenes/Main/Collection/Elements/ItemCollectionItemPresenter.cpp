/*
 * Binds an item model to a recycled cell in two stages: the status look at once, then the picture,
 * price and button listeners after the picture has loaded. BindData and Dispose both raise
 * bindingVersion_, and Bind compares its own number with it after its one wait. A button press
 * goes through the model to the handlers the screen put there.
 */
#include "template/Scenes/Main/Collection/Elements/ItemCollectionItemPresenter.hpp"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "engine/Console/Console.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

using Models::SkerrinItemStatus;

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void ItemCollectionItemPresenter::BindData(ItemCollectionItemModelPtr param) {
    model_ = param;
    // The first binding gets number 1; if a second starts while its picture loads, the counter is
    // 2 and the first stops at the check after the load.
    Bind(std::move(param), ++bindingVersion_).Forget();
}

Engine::Async::Task<> ItemCollectionItemPresenter::Bind(ItemCollectionItemModelPtr bound, std::uint64_t version) {
    ItemCollectionItemView* view = View();
    if (view == nullptr || bound == nullptr || bound->SkerrinItemInventoryData == nullptr) co_return;
    // The raw view pointer cannot tell whether the view was destroyed during the load, so this Ref
    // is kept to ask afterwards. The model is a by-value parameter, which keeps it alive in the
    // coroutine across the wait.
    Engine::Ref<ItemCollectionItemView> alive(view);
    const auto& entry = *bound->SkerrinItemInventoryData;

    // A recycled cell may still show its previous item's look, so all three go off before one
    // comes on.
    Show(view->LockedObj, false);
    Show(view->OwnedObj, false);
    Show(view->UnlockedObj, false);
    switch (entry.CurrentStatus) {
        case SkerrinItemStatus::Owned: Show(view->OwnedObj, true); break;
        case SkerrinItemStatus::Unlocked: Show(view->UnlockedObj, true); break;
        case SkerrinItemStatus::Locked: Show(view->LockedObj, true); break;
        default:
            throw Engine::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'status')\nActual value was " +
                std::string(Engine::EnumInfo<SkerrinItemStatus>::NameOf(entry.CurrentStatus).value_or("?")) + ".");
    }

    // A picture that cannot load leaves the cell without it, not without its buttons.
    std::shared_ptr<Engine::Render::Sprite> picture;
    if (const auto& item = entry.ItemBlueprintRecord) {
        try {
            picture = co_await GameAssets().LoadAssetAsync<Engine::Render::Sprite>(item->ImageAddress);
        } catch (const std::exception& error) {
            Engine::Console::LogError("The picture '" + item->ImageAddress + "' of the item '" + item->Id +
                                      "' cannot be shown: " + error.what());
        }
    }
    // Must stay ahead of the first use of view after the wait.
    if (!alive || version != bindingVersion_) co_return;
    // Set even when picture is null, so the previous item's sprite does not stay in a reused cell.
    if (view->ItemImage) view->ItemImage->SetSprite(picture);
    if (view->PriceText)
        view->PriceText->SetText(fmt::format("{0}", entry.ShopBlueprintRecord ? entry.ShopBlueprintRecord->Price : 0));

    // The listeners hold the model weakly: a button does not keep it alive, and a press after its
    // last owner let go does nothing.
    std::weak_ptr<ItemCollectionItemModel> weak = bound;
    auto invoke = [weak](ItemCollectionItemModel::Callback ItemCollectionItemModel::*callback) {
        return [weak, callback] {
            auto self = weak.lock();
            if (!self) return;
            // The handler is copied and self held for the call, so both survive a handler that
            // replaces the model list.
            if (auto handler = (*self).*callback) handler(self);
        };
    };
    if (view->SelectButton) view->SelectButton->OnClick().AddListener(invoke(&ItemCollectionItemModel::OnSelected));
    if (view->BuyItemButton) view->BuyItemButton->OnClick().AddListener(invoke(&ItemCollectionItemModel::OnBuy));
}

void ItemCollectionItemPresenter::Dispose() {
    BaseItemCollectionPresenter::Dispose();
    // A binding still waiting for its picture must not wire this cell any more.
    ++bindingVersion_;
    ItemCollectionItemView* view = View();
    // The version is already raised here, so a waiting binding is cancelled even when there is no
    // view.
    if (view == nullptr) return;
    if (view->SelectButton) view->SelectButton->OnClick().RemoveAllListeners();
    if (view->BuyItemButton) view->BuyItemButton->OnClick().RemoveAllListeners();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements

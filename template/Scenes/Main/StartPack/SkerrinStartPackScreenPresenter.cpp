/*
 * Fills the start-pack screen from one chosen pack and routes its button clicks. BindData picks
 * the pack, keeps its product id in IapPack and sets the price, picture and reward rows;
 * OnBuyClick later hands that same id to the purchase service. The view's parts are optional, so
 * each is tested before it is used.
 */
#include "template/Scenes/Main/StartPack/SkerrinStartPackScreenPresenter.hpp"

#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Sdk/LinkOpener.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

void SkerrinStartPackScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    if (View->btnBuy) View->btnBuy->OnClick().AddListener([this] { OnBuyClick(); });
    if (View->btnRestore) View->btnRestore->OnClick().AddListener([this] { OnRestore(); });
    if (View->btnClose) View->btnClose->OnClick().AddListener([this] { CloseView(); });
    if (View->btnTerms) View->btnTerms->OnClick().AddListener([this] { OnOpenTerm(); });
    if (View->btnPolicy) View->btnPolicy->OnClick().AddListener([this] { OnOpenPolicy(); });
    // Restore keeps its listener but starts hidden, so it takes no taps unless something shows it.
    if (View->btnRestore) View->btnRestore->GetGameObject()->SetActive(false);
}

std::shared_ptr<Blueprints::ShopPackRecord> SkerrinStartPackScreenPresenter::ChoosePack() const {
    const bool removed = adServices_.IsRemoveAds();
    for (const auto& pack : shopPackBlueprint_.GetPack()) {
        // An offered pack needs at least two rewards: one that holds nothing but remove_ads is
        // skipped even while ads still show.
        if (pack->RewardIdToRewardDatas.Count() <= 1) continue;
        const bool removesAds = pack->RewardIdToRewardDatas.Find("remove_ads") != nullptr;
        if (removesAds != removed) return pack;
    }
    // This leaves BindData before it has set anything, so IapPack keeps its earlier value when no
    // pack fits.
    throw Engine::InvalidOperationException("Sequence contains no matching element");
}

Engine::Async::Task<> SkerrinStartPackScreenPresenter::BindData(std::shared_ptr<SkerrinStaterPackModel>) {
    auto pack = ChoosePack();
    // Stored before the first wait, so a Buy tap while the picture loads already has the product
    // id.
    IapPack = pack->Id;
    if (View->txtPrice) View->txtPrice->SetText(PricePrefix + iapServices_.GetPriceById(pack->Id, pack->DefaultPrice));
    if (!pack->ImageAddress.empty()) {
        auto gift = co_await loadImageHelper_.LoadLocalSprite(pack->ImageAddress);
        // The screen may have closed during the load, so the view is tested again after the wait.
        if (HasLiveView() && View->imgGift) View->imgGift->SetSprite(gift);
    }
    std::vector<SkerrinStartPackItemModelPtr> rows;
    for (const auto& [rewardId, reward] : pack->RewardIdToRewardDatas) {
        auto row = std::make_shared<SkerrinStartPackItemModel>();
        row->IconAddress = reward->RewardIcon;
        row->Value = reward->RewardContent;
        rows.push_back(std::move(row));
    }
    if (HasLiveView() && View->adapter) View->adapter->InitItemAdapter(std::move(rows), diContainer_).Forget();
}

void SkerrinStartPackScreenPresenter::OnBuyClick() {
    Engine::GameObject* source = View->btnBuy ? View->btnBuy->GetGameObject() : nullptr;
    skerrinIapServices_.BuyProduct(source, IapPack, [this](const std::string& productId) {
        // The local copy holds the model across CloseView, so OnComplete can still be reached if
        // closing drops Model.
        auto model = Model;
        CloseView();
        if (model && model->OnComplete) model->OnComplete(productId);
    });
}

void SkerrinStartPackScreenPresenter::OnRestore() {
    skerrinIapServices_.RestorePurchase([this] { CloseView(); });
}

void SkerrinStartPackScreenPresenter::OnOpenTerm() {
    if (!miscParamBlueprint_.TermsAddress.empty()) Engine::Sdk::LinkOpener::Open(miscParamBlueprint_.TermsAddress);
}

void SkerrinStartPackScreenPresenter::OnOpenPolicy() {
    if (!miscParamBlueprint_.PolicyAddress.empty()) Engine::Sdk::LinkOpener::Open(miscParamBlueprint_.PolicyAddress);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack

/*
 * Builds the daily-reward cell and fills it from a calendar row. BuildTemplate stacks the backing,
 * reward picture and texts under two full-size overlays, one for locked and one for claimed days.
 * BindData stores the model and starts InitView, which sets the whole cell before its first wait
 * and then only animates the check icon. Cells can be bound again, so a binding sets the overlays
 * both on and off and restarts a running animation.
 */
#include "template/Scenes/Popups/SkerrinDailyRewardItem.hpp"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Tween/Ease.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "engine/Tween/TweenControl.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

namespace Look = SkerrinLook;
using Models::RewardStatus;

namespace {

// Creates a placed image that ignores touches, so decoration does not block what lies beneath it.
// The sprite may be null, as for the reward picture, which gets its sprite at binding.
Engine::UI::Image* Picture(const std::string& name, Engine::Transform* parent,
                           std::shared_ptr<Engine::Render::Sprite> sprite, Engine::Vector2 size,
                           Engine::Vector2 position) {
    Engine::UI::Image* image = Engine::UI::DefaultControls::CreateImage(name, parent);
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    ViewKit::Place(image->GetRectTransform(), size, position);
    return image;
}

// A closed padlock in cream over the dimmed cell.
void Padlock(Engine::Transform* parent) {
    // A clear fill with a 12-unit edge gives a ring. The body is created after it and so covers
    // its lower part, leaving only the arch visible.
    Picture("Shackle", parent, ViewKit::CircleSprite(62, Engine::Color::Clear(), 12.0f, Look::Cream), {62, 62},
            {0, 34});
    Engine::UI::Image* body =
        Picture("Body", parent, ViewKit::RoundedSprite({88, 70}, 16.0f, Look::Cream), {88, 70}, {0, -2});
    Picture("Keyhole", body->GetTransform(), ViewKit::CircleSprite(18, Look::Night), {18, 18}, {0, 4});
}

}  // namespace

Engine::GameObject* SkerrinDailyRewardItemView::BuildTemplate(Engine::Transform* parent) {
    const Engine::Vector2 size{Width, Height};
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("SkerrinDailyRewardItemView", parent);
    ViewKit::Place(root->GetComponent<Engine::RectTransform>(), size, {0, 0});
    auto* view = root->AddComponent<SkerrinDailyRewardItemView>();
    Engine::Transform* cell = root->GetTransform();

    // Creation order is drawing order: the backing comes first and the two overlays last, so that
    // they dim everything before them.
    Picture("Backing", cell, ViewKit::RoundedSprite(size, 40.0f, Look::Slot, Look::PanelOutline, Look::SlotEdge), size,
            {0, 0});
    view->txtDayLabel =
        ViewKit::Label("txtDayLabel", cell, "DAY 1", Look::SmallSize, Look::Cream, {196, 50}, {0, 108}, true);
    Engine::UI::Image* reward = Picture("imgReward", cell, nullptr, {150, 150}, {0, 6});
    reward->SetPreserveAspect(true);
    view->imgReward = reward;
    view->txtValue = ViewKit::Label("txtValue", cell, "", Look::BodySize, Look::Sun, {196, 60}, {0, -104}, true);

    // A locked day is dimmed under a padlock.
    Engine::UI::Image* lock =
        Picture("objLockReward", cell, ViewKit::RoundedSprite(size, 40.0f, Look::Rgb(8, 10, 24, 165)), size, {0, 0});
    Padlock(lock->GetTransform());
    view->objLockReward = lock->GetGameObject();

    // A claimed day is dimmed under a green badge with a check.
    Engine::UI::Image* claimed =
        Picture("objClaimed", cell, ViewKit::RoundedSprite(size, 40.0f, Look::Rgb(8, 10, 24, 120)), size, {0, 0});
    Engine::UI::Image* check = Picture("objClaimedCheckIcon", claimed->GetTransform(),
                                       ViewKit::CircleSprite(110, Look::Mint, 8.0f, Look::MintEdge), {110, 110}, {0, 6});
    ViewKit::Label("Check", check->GetTransform(), "\u2714", 64, Look::Cream, {110, 110}, {0, 0}, true);
    view->objClaimed = claimed->GetGameObject();
    view->objClaimedCheckIcon = check->GetGameObject();
    // Only the claimed overlay starts off; the lock stays on until a binding sets both from the
    // day's status.
    claimed->GetGameObject()->SetActive(false);
    return root;
}

void SkerrinDailyRewardItemView::UpdateIconRect(std::optional<Engine::Vector2> position,
                                                std::optional<Engine::Vector2> size) {
    if (!imgReward) return;
    Engine::RectTransform* rect = imgReward->GetRectTransform();
    if (position) rect->SetAnchoredPosition(*position);
    if (size) rect->SetSizeDelta(*size);
}

std::string SkerrinDailyRewardItemPresenter::ValueText(const Engine::OrderedMap<std::string, std::int32_t>& reward) {
    // This also keeps an empty map from reaching begin() below. A single reward of 50 gives "50",
    // a single reward of 1 gives an empty text, and two rewards give an empty text whatever their
    // amounts.
    if (reward.Count() != 1) return {};
    const std::int32_t amount = reward.begin()->second;
    return amount == 1 ? std::string() : std::to_string(amount);
}

void SkerrinDailyRewardItemPresenter::BindData(SkerrinDailyRewardItemModelPtr param) {
    // The model is stored first because InitView reads it from the field. Nothing awaits the task,
    // so BindData returns while the icon may still be growing.
    model_ = std::move(param);
    InitView().Forget();
}

// Loads and shows the reward picture; on failure it logs and leaves the current sprite in place.
// InitView calls it before setting the texts and marks, so an exception let through here would
// leave the rest of the cell unfilled. The caller must have checked that the view exists.
void SkerrinDailyRewardItemPresenter::ShowPicture(const std::string& key) {
    SkerrinDailyRewardItemView* view = View();
    if (!view->imgReward) return;
    std::shared_ptr<Engine::Render::Sprite> sprite;
    try {
        sprite = GameAssets().ForceLoadAsset<Engine::Render::Sprite>(key);
    } catch (const std::exception& error) {
        Engine::Console::LogError("The daily reward picture '" + key + "' could not be loaded: " + error.what());
        return;
    }
    // A load can also fail by returning null instead of throwing; both cases end the same way.
    if (sprite == nullptr) {
        Engine::Console::LogError("The daily reward picture '" + key + "' could not be loaded");
        return;
    }
    view->imgReward->SetSprite(std::move(sprite));
}

Engine::Async::Task<> SkerrinDailyRewardItemPresenter::InitView() {
    SkerrinDailyRewardItemView* view = View();
    if (view == nullptr || model_ == nullptr || model_->DailyRewardRecord == nullptr) co_return;
    // A reference into the record that model_ holds. It is used only before the first wait,
    // because a later binding may replace model_.
    const Blueprints::SkerrinDailyRewardRecord& row = *model_->DailyRewardRecord;
    const RewardStatus status = model_->RewardStatus;

    ShowPicture(row.RewardImage);
    if (view->txtValue) view->txtValue->SetText(ValueText(row.Reward));
    if (view->txtDayLabel) {
        // Days in the table count from 1 and the controller's index from 0: with index 2, the row
        // of day 3 reads "TODAY" and the row of day 4 reads "DAY 4".
        const bool today = row.Day == dailyRewardController_.GetCurrentDayIndex() + 1;
        view->txtDayLabel->SetText(today ? std::string(TodayLabel) : fmt::format("{0}{1}", PrefixLabel, row.Day));
    }
    // Both overlays are written on each binding, so a cell that showed a locked day before does
    // not keep its padlock. A status that is neither Locked nor Claimed turns both off.
    if (view->objLockReward) view->objLockReward->SetActive(status == RewardStatus::Locked);
    if (view->objClaimed) view->objClaimed->SetActive(status == RewardStatus::Claimed);
    view->UpdateIconRect(row.Position, row.Size);

    // A claimed mark already on keeps its icon as it is (still growing when
    // the claim has just marked it).
    if ((view->objClaimed && view->objClaimed->ActiveSelf()) || !view->objClaimedCheckIcon) co_return;
    Engine::Transform* icon = view->objClaimedCheckIcon->GetTransform();
    // A growth still running from an earlier binding of this cell starts over.
    Engine::Tween::Kill(icon);
    // Reset only after the old tween is killed, which could otherwise overwrite the zero scale.
    icon->SetLocalScale(Engine::Vector3::Zero());
    Engine::Tween::TweenHandle grow =
        Engine::Tween::DOScale(icon, 1.0f, CheckGrowSeconds).SetEase(Engine::Tween::Ease::OutBounce);
    // Nothing of this presenter is touched from here on: it may be gone.
    co_await grow.AsTask();
    // With 1 s of growth and 1 s of hold, the task ends about 2 s after the growth began.
    co_await Engine::Async::Delay(CheckHoldSeconds);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

#pragma once
// One day of the daily-reward calendar: the day's table row with its status
// (the cell model), the cell view (reward picture, amount, day label, the
// lock and claimed marks with the check icon), the cell presenter that fills
// it, and the grid adapter that holds the cells.
//
// A cell's binding fills the view at once: the picture (loaded on the spot
// and released with the scene), the amount when the day gives one reward
// whose amount is not 1, "TODAY" on the last unlocked day and "DAY n" on the
// others, the marks of its status, and the picture's place and size from the
// row. A cell that is not claimed yet shrinks its check icon to nothing and
// grows it back in 1 s; the icon sits inside the claimed mark, so the player
// sees it grow on the days a claim has just marked.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/BasicGridAdapter.hpp"
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Models/SkerrinDailyRewardData.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinDailyRewardItemModel {
public:
    SkerrinDailyRewardItemModel(std::shared_ptr<Blueprints::SkerrinDailyRewardRecord> dailyRewardRecord,
                                Models::RewardStatus rewardStatus)
        : DailyRewardRecord(std::move(dailyRewardRecord)), RewardStatus(rewardStatus) {}

    std::shared_ptr<Blueprints::SkerrinDailyRewardRecord> DailyRewardRecord;
    Models::RewardStatus RewardStatus;
};
using SkerrinDailyRewardItemModelPtr = std::shared_ptr<SkerrinDailyRewardItemModel>;

class SkerrinDailyRewardItemView : public Tarnwell::Scripts::UIModule::TViewComponent {
public:
    // The cell template's size on the 1080 x 1920 canvas.
    static constexpr float Width = 212.0f;
    static constexpr float Height = 290.0f;
    // Builds a cell template under parent and answers its root.
    static Engine::GameObject* BuildTemplate(Engine::Transform* parent);

    Engine::Ref<Engine::UI::Image> imgReward;
    Engine::Ref<Engine::GameObject> objLockReward;
    Engine::Ref<Engine::GameObject> objClaimed;
    Engine::Ref<Engine::UI::Text> txtValue;
    Engine::Ref<Engine::UI::Text> txtDayLabel;
    Engine::Ref<Engine::GameObject> objClaimedCheckIcon;

    // A present position becomes the picture's anchored position, a present
    // size its size (canvas units); an absent one keeps the template's.
    void UpdateIconRect(std::optional<Engine::Vector2> position, std::optional<Engine::Vector2> size);

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        TViewComponent::VisitReferences(visit);
        visit(imgReward);
        visit(objLockReward);
        visit(objClaimed);
        visit(txtValue);
        visit(txtDayLabel);
        visit(objClaimedCheckIcon);
    }
};

class SkerrinDailyRewardItemPresenter
    : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<SkerrinDailyRewardItemView,
                                                              SkerrinDailyRewardItemModelPtr> {
public:
    static constexpr const char* TodayLabel = "TODAY";
    static constexpr const char* PrefixLabel = "DAY ";
    static constexpr float CheckGrowSeconds = 1.0f;
    static constexpr double CheckHoldSeconds = 1.0;

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    Models::Controllers::SkerrinDailyRewardController&>;
    SkerrinDailyRewardItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                    Models::Controllers::SkerrinDailyRewardController& dailyRewardController)
        : BaseUIItemPresenter(gameAssets), dailyRewardController_(dailyRewardController) {}

    void BindData(SkerrinDailyRewardItemModelPtr param) override;
    const SkerrinDailyRewardItemModelPtr& Model() const { return model_; }

    // The amount shown for a reward map: empty unless it holds exactly one
    // reward whose amount is not 1.
    static std::string ValueText(const Engine::OrderedMap<std::string, std::int32_t>& reward);

protected:
    Engine::Async::Task<> InitView();
    void ShowPicture(const std::string& key);

    Models::Controllers::SkerrinDailyRewardController& dailyRewardController_;
    SkerrinDailyRewardItemModelPtr model_;
};

class SkerrinDailyRewardAdapter
    : public Tarnwell::Scripts::UIModule::BasicGridAdapter<SkerrinDailyRewardItemModelPtr, SkerrinDailyRewardItemView,
                                                           SkerrinDailyRewardItemPresenter> {};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

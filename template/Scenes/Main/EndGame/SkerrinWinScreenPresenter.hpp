#pragma once
// The template's win screen, opened with a SkerrinWinScreenModel: home,
// replay and next (each the simple home), a rewarded "x2" button, the coin
// counter and the win sound, with the optional decorations of its view: the
// item-unlock progress, the spinning light glow and the star reveal.
//
// The item-unlock progress moves from the model's last to its new value in
// 0.5 s. Below 1 the item is InProgress at once; at 1 or more it becomes
// Owned when the progress ends, also when no progress widget is used, and
// also when the progress is cut short (its view destroyed): the unlock the
// player has earned is never lost with the animation.
#include <memory>
#include <string>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/EndGame/SkerrinEndGameScreenViews.hpp"
#include "template/Scenes/Main/EndGame/SkerrinWinScreenModel.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinWinScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinWinScreenView, SkerrinWinScreenModel> {
public:
    static constexpr float ItemUnlockSeconds = 0.5f;
    static constexpr float GlowTurnSeconds = 5.0f;

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    Models::Controllers::SkerrinInventoryDataController&,
                                    Services::SkerrinSoundServices&, ThirdPartyServices::SkerrinAdServiceWrapper&>;
    SkerrinWinScreenPresenter(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
                              Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                              Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                              Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                              Services::SkerrinSoundServices& soundService,
                              ThirdPartyServices::SkerrinAdServiceWrapper& adService);

    Engine::Async::Task<> BindData(std::shared_ptr<SkerrinWinScreenModel> screenModel) override;
    void Dispose() override;

    // The running item-unlock progress, if any.
    const Engine::Tween::TweenHandle& ItemUnlockTween() const { return itemUnlockTween_; }
    const Engine::Tween::TweenHandle& TweenSpin() const { return tweenSpin_; }

protected:
    virtual std::string AdPlacement() const { return "x2_reward"; }
    virtual void OnClickHome();
    virtual void OnClickReplay();
    virtual void OnClickNext();
    // Shows the rewarded ad at AdPlacement.
    virtual void OnClickAds();
    // The model's item becomes Owned.
    virtual void OnItemUnlock();

    void OnViewReady() override;

    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    Services::SkerrinSoundServices& soundService_;
    ThirdPartyServices::SkerrinAdServiceWrapper& adService_;
    Engine::Tween::TweenHandle tweenSpin_;
    ClickBinding clicks_;

private:
    void StartItemUnlockProgress(const SkerrinWinScreenModel& model);
    void ShowItemPicture(const std::string& itemId);
    void SpinLightGlow();

    Engine::Tween::TweenHandle itemUnlockTween_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main

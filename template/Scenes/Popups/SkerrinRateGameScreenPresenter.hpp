#pragma once
// The rate popup: the player taps a star count; Rate opens the store page of
// the game (in the system browser) only for a full rating, then the popup
// closes either way; Later closes it.
#include <cstdint>
#include <string>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinRateGameScreenView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinRateGameScreenPresenter : public SkerrinBasePopupPresenter<SkerrinRateGameScreenView> {
public:
    // The store's app-details page; the application identifier follows.
    static constexpr const char* StorePageAddress = "https://play.google.com/store/apps/details?id=";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Engine::DI::DiContainer&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&>;
    SkerrinRateGameScreenPresenter(Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
                                   Tarnwell::Scripts::UIModule::IScreenManager& screenManager);

    Engine::Async::Task<> BindData() override;

    const std::string& StoreUrl() const { return storeUrl_; }
    std::int32_t LastStarCount() const { return lastStarCount_; }

protected:
    void OnViewReady() override;
    virtual void OnClickLater();
    virtual void OnClickYes();

    void YesButtonAnimation();
    void OnClickStar(std::int32_t count);
    void StarAnimation(std::int32_t index, bool WillActive);

    Engine::DI::DiContainer& diContainer_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;

private:
    std::string storeUrl_;
    std::int32_t lastStarCount_ = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

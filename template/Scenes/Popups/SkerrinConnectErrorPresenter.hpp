#pragma once
// The connection-error popup. Reconnect tries for up to 5 s of real time:
// about 0.9, 1.9, 2.9, 3.9 and 4.9 s after the tap the internet service's
// reachability is read on a worker thread; once it answers "connected" the
// popup calls OnConnectSuccess (closes), otherwise it returns to its error
// state and the player may try again.
#include <atomic>
#include <memory>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/Async/CancellationToken.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinConnectErrorPopupView.hpp"
#include "template/Services/IInternetService.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinConnectErrorPresenter : public SkerrinBasePopupPresenter<SkerrinConnectErrorPopupView> {
public:
    static constexpr double checkTimeout = 5.0;
    static constexpr double CheckIntervalSeconds = 1.0;
    static constexpr const char* connectingMessage = "Trying to reconnect...\nPlease wait...";
    static constexpr const char* connectErrorMessage =
        "Your connection has been lost!\nCheck your internet connection and try again";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::UIModule::IScreenManager&,
                                    std::shared_ptr<Services::IInternetService>>;
    SkerrinConnectErrorPresenter(Engine::DI::SignalBus& signalBus,
                                 Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                 std::shared_ptr<Services::IInternetService> internetService);
    ~SkerrinConnectErrorPresenter() override;

    Engine::Async::Task<> BindData() override;
    void Dispose() override;

    // The running reconnect attempt (completed when none runs).
    const Engine::Async::Task<>& Reconnecting() const { return reconnecting_; }

protected:
    void OnViewReady() override;
    virtual void OnConnectSuccess();

    void UpdateContent(bool isConnecting);
    void UpdateImage(bool isConnecting);
    void OnClickReconnect();

    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    std::shared_ptr<Services::IInternetService> internetService_;

private:
    Engine::Async::Task<> ReconnectAsync(Engine::Async::CancellationToken token);
    void StopReconnecting();

    Engine::Async::Task<> reconnecting_ = Engine::Async::CompletedTask();
    std::optional<Engine::Async::CancellationTokenSource> reconnectCts_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

/*
 * Drives the connection-error popup between its error state and a timed reconnect attempt. A tap
 * starts ReconnectAsync, which polls once per frame while worker jobs query the internet service
 * and report through a shared flag. The attempt ends in OnConnectSuccess, in a return to the error
 * state, or by cancellation through reconnectCts_.
 */
#include "template/Scenes/Popups/SkerrinConnectErrorPresenter.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/ThreadPool.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

SkerrinConnectErrorPresenter::SkerrinConnectErrorPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
    std::shared_ptr<Services::IInternetService> internetService)
    : SkerrinBasePopupPresenter(signalBus), screenManager_(screenManager), internetService_(std::move(internetService)) {}

// After Dispose this finds reconnectCts_ empty and does nothing; it matters when the presenter is
// destroyed without Dispose.
SkerrinConnectErrorPresenter::~SkerrinConnectErrorPresenter() { StopReconnecting(); }

Engine::Async::Task<> SkerrinConnectErrorPresenter::BindData() {
    UpdateContent(false);
    return Engine::Async::CompletedTask();
}

void SkerrinConnectErrorPresenter::OnViewReady() {
    SkerrinBasePopupPresenter::OnViewReady();
    if (View->Reconnect) View->Reconnect->OnClick().AddListener([this] { OnClickReconnect(); });
}

void SkerrinConnectErrorPresenter::OnConnectSuccess() { CloseView(); }

void SkerrinConnectErrorPresenter::UpdateContent(bool isConnecting) {
    // Content is also set from the reconnect attempt, when the view may already be gone.
    if (!HasLiveView()) return;
    if (View->Message) View->Message->SetText(isConnecting ? connectingMessage : connectErrorMessage);
    if (View->ButtonText) View->ButtonText->SetText(isConnecting ? "Reconnecting" : "Reconnect");
    // The button is off during an attempt, so further taps cannot restart the five seconds.
    if (View->Reconnect) View->Reconnect->SetInteractable(!isConnecting);
    UpdateImage(isConnecting);
}

void SkerrinConnectErrorPresenter::UpdateImage(bool isConnecting) {
    if (View->ConnectingImage) View->ConnectingImage->GetGameObject()->SetActive(isConnecting);
    if (View->ConnectErrorImage) View->ConnectErrorImage->GetGameObject()->SetActive(!isConnecting);
}

void SkerrinConnectErrorPresenter::OnClickReconnect() {
    // Any earlier attempt is cancelled before its token source is replaced, so two attempts never
    // compete over the view.
    StopReconnecting();
    reconnectCts_.emplace();
    reconnecting_ = ReconnectAsync(reconnectCts_->Token());
    reconnecting_.Forget();
}

void SkerrinConnectErrorPresenter::StopReconnecting() {
    if (reconnectCts_) reconnectCts_->Dispose();
    reconnectCts_.reset();
}

// The popup closing ends the attempt (Dispose cancels it), so a late answer
// never closes a popup that is gone or reopened.
void SkerrinConnectErrorPresenter::Dispose() {
    SkerrinBasePopupPresenter::Dispose();
    StopReconnecting();
}

Engine::Async::Task<> SkerrinConnectErrorPresenter::ReconnectAsync(Engine::Async::CancellationToken token) {
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    // Backdating the last check by 0.1 s makes the first one due after 0.9 s and the fifth after
    // about 4.9 s, just inside the 5 s limit.
    double lastCheck = start - 0.1;
    UpdateContent(true);
    // Written by the worker thread, read here every frame: shared, atomic, and
    // kept alive by the worker job when it outlives this attempt.
    auto connected = std::make_shared<std::atomic<bool>>(false);
    // The job captures this copy instead of the presenter, so it can finish after the popup is
    // destroyed.
    std::shared_ptr<Services::IInternetService> service = internetService_;
    bool timedOut = false;
    while (true) {
        co_await Engine::Async::NextFrame(token);
        const double now = Engine::Time::RealtimeSinceStartupAsDouble();
        if (now - lastCheck >= CheckIntervalSeconds) {
            // The query runs off the main thread, so a slow one does not hold up the frame.
            // Nothing waits for it: a query longer than a second can overlap the next, so the
            // service must accept concurrent calls.
            Engine::Async::ThreadPool::Shared().Submit([connected, service] {
                connected->store(service->IsInternetAvailable(), std::memory_order_release);
            });
            lastCheck = now;
        }
        // Read before the time limit is tested, so an answer that is in by the frame at 5.01 s
        // still counts as success.
        if (connected->load(std::memory_order_acquire)) break;
        if (now - start > checkTimeout) {
            timedOut = true;
            break;
        }
    }
    if (timedOut)
        UpdateContent(false);
    else
        OnConnectSuccess();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups

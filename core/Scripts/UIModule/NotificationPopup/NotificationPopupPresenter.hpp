#pragma once
// The kit's common popup for a notice or a yes-or-no question, opened with a
// model through the screen manager:
//
//     auto model = std::make_shared<NotificationPopupModel>();
//     model->Type = NotificationType::Option;
//     model->Title = "Are you sure?";
//     model->OkNoticeAction = [] { ... };
//     screens.OpenScreen<NotificationPopupPresenter, NotificationPopupModel>(model).Forget();
//
// Each button plays "button_click" once. Cancel closes and runs CloseAction
// then CancelAction; OK and OK-notice close, run CloseAction, then their own
// action. Every opening starts with exactly one listener per button.
#include <optional>

#include "core/Scripts/UIModule/BasePopupPresenter.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupModel.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"

namespace Tarnwell::Scripts::UIModule {

class NotificationPopupPresenter : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
public:
    static constexpr const char* ClickSound = "button_click";

    using Inject =
        Engine::DI::Deps<Engine::DI::SignalBus&, Utilities::ILogService&, Utilities::IAudioService&>;
    NotificationPopupPresenter(Engine::DI::SignalBus& signalBus, Utilities::ILogService& logService,
                               Utilities::IAudioService& audioManager);

    // The cancel button: click, close, CloseAction, CancelAction.
    void CloseView() override;
    void Dispose() override;
    Engine::Async::Task<> BindData(std::shared_ptr<NotificationPopupModel> popupModel) override;

private:
    void Init();
    void RemoveListeners();
    void SetNotificationContent();
    void SwitchMode();
    void OkAction();
    void OkNoticeAction();
    // Starts the close and runs CloseAction.
    void CloseByButton();

    Utilities::IAudioService& audioManager_;
    std::optional<Engine::UI::UIEvent<>::ListenerId> okListener_;
    std::optional<Engine::UI::UIEvent<>::ListenerId> okNoticeListener_;
    std::optional<Engine::UI::UIEvent<>::ListenerId> cancelListener_;
};

}  // namespace Tarnwell::Scripts::UIModule

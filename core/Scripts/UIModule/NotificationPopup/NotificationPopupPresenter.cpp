/*
 * Connects the popup's three buttons to the callbacks of the model it was opened with. BindData
 * replaces the listeners, writes the texts and shows one of the two button groups. A click then
 * plays the sound, closes through CloseByButton and runs the action of that button last.
 */
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupPresenter.hpp"

namespace Tarnwell::Scripts::UIModule {

NotificationPopupPresenter::NotificationPopupPresenter(Engine::DI::SignalBus& signalBus,
                                                       Utilities::ILogService& logService,
                                                       Utilities::IAudioService& audio)
    : BasePopupPresenter(signalBus, logService), audioManager_(audio) {}

// The parameter is unnamed because the steps read the Model member, which must already hold this
// opening's model. With a null Model the listeners are still bound, but texts and groups stay as
// they were.
Engine::Async::Task<> NotificationPopupPresenter::BindData(std::shared_ptr<NotificationPopupModel>) {
    Init();
    SetNotificationContent();
    SwitchMode();
    return Engine::Async::CompletedTask();
}

void NotificationPopupPresenter::Init() {
    // A second opening while open binds again: the listeners are replaced, not doubled.
    RemoveListeners();
    if (!HasLiveView()) return;
    okListener_ = View->BtnOk()->OnClick().AddListener([this] { OkAction(); });
    okNoticeListener_ = View->BtnOkNotice()->OnClick().AddListener([this] { OkNoticeAction(); });
    // Cancel goes through the virtual CloseView, so a call to CloseView from elsewhere also plays
    // the click and runs CancelAction.
    cancelListener_ = View->BtnCancel()->OnClick().AddListener([this] { CloseView(); });
}

void NotificationPopupPresenter::RemoveListeners() {
    if (HasLiveView()) {
        if (okListener_) View->BtnOk()->OnClick().RemoveListener(*okListener_);
        if (okNoticeListener_) View->BtnOkNotice()->OnClick().RemoveListener(*okNoticeListener_);
        if (cancelListener_) View->BtnCancel()->OnClick().RemoveListener(*cancelListener_);
    }
    // The ids are cleared even without a live view, so a stale id is never used on the buttons of
    // a later one.
    okListener_.reset();
    okNoticeListener_.reset();
    cancelListener_.reset();
}

void NotificationPopupPresenter::SetNotificationContent() {
    if (!HasLiveView() || Model == nullptr) return;
    View->TxtTitle()->SetText(Model->Title);
    View->TxtContent()->SetText(Model->Content);
}

void NotificationPopupPresenter::SwitchMode() {
    if (!HasLiveView() || Model == nullptr) return;
    View->NoticeObj()->SetActive(Model->Type == NotificationType::Option);
    View->CloseObj()->SetActive(Model->Type == NotificationType::Close);
}

void NotificationPopupPresenter::CloseByButton() {
    // The model of this opening, even if a callback opens the popup again.
    std::shared_ptr<NotificationPopupModel> model = Model;
    // The qualified call is essential: a plain CloseView() would dispatch to the override below,
    // which calls CloseByButton again without end.
    BasePopupPresenter::CloseView();
    if (model && model->CloseAction) model->CloseAction();
}

void NotificationPopupPresenter::CloseView() {
    audioManager_.PlaySound(ClickSound);
    // Copied before closing, since CloseAction may open the popup again and replace Model. The
    // copy also keeps the callbacks alive until the last one has run.
    std::shared_ptr<NotificationPopupModel> model = Model;
    CloseByButton();
    if (model && model->CancelAction) model->CancelAction();
}

void NotificationPopupPresenter::OkAction() {
    audioManager_.PlaySound(ClickSound);
    std::shared_ptr<NotificationPopupModel> model = Model;
    CloseByButton();
    if (model && model->OkAction) model->OkAction();
}

void NotificationPopupPresenter::OkNoticeAction() {
    audioManager_.PlaySound(ClickSound);
    std::shared_ptr<NotificationPopupModel> model = Model;
    CloseByButton();
    if (model && model->OkNoticeAction) model->OkNoticeAction();
}

void NotificationPopupPresenter::Dispose() {
    BasePopupPresenter::Dispose();
    RemoveListeners();
}

}  // namespace Tarnwell::Scripts::UIModule

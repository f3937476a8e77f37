#pragma once
// What one opening of the notification popup shows and does.
#include <functional>
#include <string>

#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::UIModule {

enum class NotificationType : int {
    Close = 0,   // a notice with one OK button
    Option = 1,  // a yes-or-no question
};
TAPPEL_ENUM(NotificationType, Close, Option)

class NotificationPopupModel {
public:
    std::string Title;
    std::string Content;
    NotificationType Type = NotificationType::Close;
    // Each may be empty.
    std::function<void()> OkAction;        // the OK button
    std::function<void()> OkNoticeAction;  // the OK-notice button (the question's yes)
    std::function<void()> CancelAction;    // the popup closed by its cancel button
    std::function<void()> CloseAction;     // the popup closed through its own buttons, before CancelAction
};

}  // namespace Tarnwell::Scripts::UIModule

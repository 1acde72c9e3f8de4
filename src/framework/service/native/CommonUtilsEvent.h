#pragma once

#include "platform/core/Event.h"

#include <QString>

/// The events of `CommonUtils`; each carries the text that the extension sent with it.
namespace cardora::CommonUtilsEvent {

inline constexpr Event<QString> ERROR{"ERROR"};

/// The pressed button's index, "0" for the first.
inline constexpr Event<QString> DIALOG_CLOSE{"DIALOG_CLOSE"};
inline constexpr Event<QString> EMAIL_SEND_RESULT{"EMAIL_SEND_RESULT"};
inline constexpr Event<QString> SMS_SEND_RESULT{"SMS_SEND_RESULT"};

/// Describes every status event, before it is looked at.
inline constexpr Event<QString> TRACE{"TRACE"};

} // namespace cardora::CommonUtilsEvent

#pragma once

#include "platform/core/Ref.h"

class QString;

namespace cardora {

struct FeedbackVO;

/// The player's messages to the staff under "USER_FEEDBACK_LIST": loaded from the server at each opening of
/// help, with the messages sent since in front.
namespace FeedbackHistory {

/// In the next frame; two requests of one frame load once.
void scheduleLoad();
void loadFeedbackList();

/// A new entry, waiting for its answer, at the head of the list.
Ref<FeedbackVO> add(const QString& content);

/// Takes the entry out of the list, if it is still there.
void forget(const Ref<FeedbackVO>& entry);

} // namespace FeedbackHistory

} // namespace cardora

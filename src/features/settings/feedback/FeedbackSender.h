#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

#include <vector>

class QString;

namespace cardora {

class FeedbackImageUploadTask;
struct FeedbackVO;
struct UserFeedback;

/// Sends the logged-in player's messages to the staff, with their pictures where the server takes them, and
/// tells the outcome in a tip. A message that did not arrive leaves the history again.
class FeedbackSender : public Owner {
public:
    void onSendUserFeedback(const UserFeedback& feedback);

private:
    void sendText(const UserFeedback& feedback, const Ref<FeedbackVO>& entry);
    void sendWithPicture(const UserFeedback& feedback, const Ref<FeedbackVO>& entry);
    void report(const Ref<FeedbackVO>& entry, bool isAccepted);

    LoginState<std::vector<Ref<FeedbackImageUploadTask>>> _uploads;
};

} // namespace cardora

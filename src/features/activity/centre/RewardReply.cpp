/*
 * Reads the answer to a reward request in three separate ways: stepsOf() finds the codes that
 * follow the dialog's buttons, applyTo() writes label and progress into the activity, and
 * dialogOf() builds the dialog to show. The functions share no state and can be called in any
 * order on the same reply; only applyTo() changes anything, namely the activity it is given.
 */
#include "features/activity/centre/RewardReply.h"

#include "domain/activity/ActivityNewestVO.h"
#include "platform/core/Value.h"
#include "platform/text/TextFormat.h"

namespace cardora::RewardReply {

namespace {

/// The keys of one button's step.
struct StepKeys {
    const char* code;
    const char* url;
    const char* type;
};

// The code alone decides whether a step exists: an address or type that comes without one is
// ignored.
std::optional<Step> stepOf(const Value& reply, const StepKeys& keys) {
    const Value& code = reply[keys.code];
    if (!code.exists())
        return std::nullopt;
    return Step{code.toInt(), reply[keys.url].toString(), reply[keys.type].toString()};
}

std::optional<TextAlign> alignOf(const Value& align) {
    constexpr std::pair<const char*, TextAlign> NAMES[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    for (const auto& [name, value] : NAMES) {
        // The match is exact, so "Left" finds nothing and the dialog gets no alignment from the
        // reply.
        if (align.toString() == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

const std::optional<Step>& Steps::of(DialogCallback answer) const {
    switch (answer) {
    case DialogCallback::CONFIRM: return confirm;
    case DialogCallback::CANCEL: return cancel;
    case DialogCallback::CLOSE: return close;
    }
    // Reached only by a value outside the three enumerators, which then counts as closing.
    return close;
}

Steps stepsOf(const Value& reply) {
    if (!reply.isObject())
        return {};
    return {stepOf(reply, {"confirmCode", "confirmUrl", "confirmType"}),
            stepOf(reply, {"cancelCode", "cancelUrl", "cancelType"}),
            stepOf(reply, {"closeCode", "closeUrl", "closeType"})};
}

void applyTo(ActivityNewestVO& activity, const Value& reply) {
    if (const QString label = reply["nextTar"].toString(); !label.isEmpty())
        activity.rewardButtonText = label;
    // The count is taken unless the target is 0. A count of 3 with a target of 5 stores both; a
    // count of 5 with a target of 0 leaves the stored count and target alone and only marks the
    // activity attended.
    const Value& target = reply["target"];
    if (reply["count"].exists() && (!target.exists() || target.toNumber() != 0))
        activity.count = reply["count"].toNumber();
    if (!target.exists())
        return;
    if (target.toNumber() == 0) {
        activity.isAttended = true;
        activity.showRewardButton = false;
    } else {
        activity.target = target.toNumber();
    }
}

DialogRequest dialogOf(const Value& reply) {
    if (reply.isString())
        return {.message = reply.toString()};
    // A reply that is neither text nor object gives a request with its default fields.
    if (!reply.isObject())
        return {};
    DialogRequest dialog{.message = reply["message"].toString(),
                         .title = reply["title"].toString(),
                         .confirm = reply["confirm"].toString(),
                         .cancel = reply["cancel"].toString(),
                         .cancelSP = reply["cancelSP"].isTruthy(),
                         .alignSP = alignOf(reply["alignSP"])};
    // Without a number in the reply, widthSP keeps the request's default.
    if (const auto width = reply["widthSP"].number())
        dialog.widthSP = *width;
    return dialog;
}

} // namespace cardora::RewardReply

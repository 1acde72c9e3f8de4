/*
 * Fetches the counts and sends each round's goals, both as posts that spend a try before they go.
 * A failed info request or an unusable answer to it is followed by another until the tries are
 * used up, while a report is repeated only when its answer was empty. The callbacks hold a
 * reference to the game, so an answer still finds it after it has been closed.
 */
#include "features/penalty/PenaltyKickGame.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/penalty/widgets/DotsNumber.h"
#include "features/penalty/widgets/GoalProgressBar.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/Label.h"
#include "util/Utils.h"

// What the server counts: the chances, targets, milestones and total goals at the opening, and each round's
// goals reported at its end.

namespace cardora {

namespace {

using namespace UIEventNames;

// The two requests mark success differently: 0 for the info, 1 for the report.
constexpr int INFO_OK = 0;
constexpr int REPORT_OK = 1;

/// Three whole numbers, or nothing.
std::optional<std::array<int, GoalProgressBar::MILESTONES>> threeNumbers(const Value& list) {
    // One bad entry throws the whole list away, so the progress bar gets a full set or keeps what
    // it has.
    if (!list.isArray() || list.size() != GoalProgressBar::MILESTONES)
        return std::nullopt;
    std::array<int, GoalProgressBar::MILESTONES> numbers{};
    for (int i = 0; i < GoalProgressBar::MILESTONES; ++i) {
        const auto number = list.items()[i].number();
        if (!number)
            return std::nullopt;
        numbers[i] = int(*number);
    }
    return numbers;
}

} // namespace

void PenaltyKickGame::requestInfo() {
    // Counted before sending, so the fifth request leaves 0 and its failure goes to
    // `badNetworkHandler` instead of a sixth.
    --_getInfoRetry;
    const auto self = refTo(this);
    const Callback<> failed{this, [self] { self->onInfoFailure(); }};
    httpService().POST({{"mod", "mobileCup"}, {"act", "info"}},
                       {this, [self](const QString& text) { self->onInfo(text); }}, failed, failed);
}

void PenaltyKickGame::onInfo(const QString& text) {
    const Value reply = Value::parse(text);
    // A missing or non-numeric `ret` counts as a failure, as does a refusal, and leads to another
    // try.
    if (!reply.isObject() || !reply["ret"].number() || reply["ret"].toInt(-1) != INFO_OK)
        return onInfoFailure();
    _chances = reply["left"].toInt(0);
    _chanceCount->setText(reply["left"].toString());
    if (const auto targets = threeNumbers(reply["tar"]))
        _progressBar->setTarget(*targets);
    if (const auto states = threeNumbers(reply["step"]))
        _progressBar->setResult(*states);
    // The server's total replaces the one counted here goal by goal.
    _totalGoalCount = reply["total"].toInt(0);
    _progressBar->setVernierValue(_totalGoalCount);
    _totalGoals->setInteger(_totalGoalCount);
    invalidate(Invalid::Layout);
}

void PenaltyKickGame::onInfoFailure() {
    if (_getInfoRetry > 0)
        return requestInfo();
    Utils::badNetworkHandler();
}

void PenaltyKickGame::report(int goals) {
    --_reportGoalRetry;
    const auto self = refTo(this);
    httpService().POST({{"mod", "mobileCup"}, {"act", "report"}, {"num", QString::number(goals)}},
                       {this, [self, goals](const QString& text) { self->onReport(text, goals); }}, {},
                       {this, [self, goals] { self->onReport({}, goals); }});
}

void PenaltyKickGame::onReport(const QString& text, int goals) {
    if (text.isEmpty()) {
        // A repeat tells what the lost report told, not what a later round has made of the count.
        if (_reportGoalRetry > 0)
            report(goals);
        return;
    }
    const Value reply = Value::parse(text);
    // An answer that came but is refused or has no text ends here, without a repeat or a dialog.
    if (!reply.isObject() || !reply["ret"].number() || reply["ret"].toInt(0) != REPORT_OK ||
        reply["text"].toString().isEmpty())
        return;
    context().dispatchEventWith(
        OPEN_DIALOG, DialogRequest{.message = Localization::getText("ACTIVITY.ACT_PENALTY_KICK_ROUND_REWARD",
                                                                    reply["text"].toString()),
                                   .confirm = Localization::getText("COMMON.CONFIRM")});
}

} // namespace cardora

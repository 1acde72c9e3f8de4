/*
 * Moves six separate counters on each won hand. Two grow until `takePair` or `takeThree` empties
 * them, three start again at a fixed length and then send a report or a share card, and one also
 * watches the clock. `reset` zeroes all six together, so no run carries on past it.
 */
#include "features/tasks/counters/HandStreaks.h"

#include "domain/CommandEventNames.h"
#include "domain/notices/ShareCard.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Clock.h"

namespace cardora {

namespace {

/// Four wins within a minute of the first make a quick streak.
constexpr int QUICK_WINS = 4;
constexpr auto QUICK_SPAN = 60s;
constexpr int LONG_WINS = 10;
constexpr int QUICK_STREAK_TYPE = 1;
constexpr int LONG_STREAK_TYPE = 2;

struct ShareStreak {
    int wins;
    const char* picture;
};
constexpr ShareStreak FIVE_WINS{5, "fiveWinningStreak"};
constexpr ShareStreak SEVEN_WINS{7, "sevenWinningStreak"};

/// Counts up to `length`, where it starts again and says so.
bool reached(int& streak, int length) {
    // With a length of 5, the fifth call returns true and leaves 0, so the tenth does so again.
    if (++streak < length)
        return false;
    streak = 0;
    return true;
}

} // namespace

void HandStreaks::win(const CountedHand& hand) {
    ++_winningStreak1;
    ++_winningStreak2;
    countQuickWin(hand);
    // The three lengths run side by side: the tenth win in a row sends the long report and also
    // the second card for five wins, while the card for seven comes at wins 7 and 14.
    if (reached(_winningStreak4, LONG_WINS))
        reportStreak(hand, LONG_STREAK_TYPE);
    if (reached(_winningStreak5, FIVE_WINS.wins))
        offerShare(FIVE_WINS.wins);
    if (reached(_winningStreak6, SEVEN_WINS.wins))
        offerShare(SEVEN_WINS.wins);
}

// A win more than a minute after the first ends the quick streak and does not start the next one.
void HandStreaks::countQuickWin(const CountedHand& hand) {
    // Zero means that no quick streak is running. `_currentTime` is read only when the count is
    // not zero, which is why `reset` can leave it alone.
    if (_winningStreak3 == 0) {
        _currentTime = Clock::now();
        _winningStreak3 = 1;
    } else if (Clock::now() - _currentTime > QUICK_SPAN) {
        _winningStreak3 = 0;
    } else if (_winningStreak3 == QUICK_WINS - 1) {
        // The count still leaves out the hand at hand: at 3 this is the fourth win.
        _winningStreak3 = 0;
        reportStreak(hand, QUICK_STREAK_TYPE);
    } else {
        ++_winningStreak3;
    }
}

void HandStreaks::reset() {
    _winningStreak1 = _winningStreak2 = _winningStreak3 = _winningStreak4 = _winningStreak5 =
        _winningStreak6 = 0;
}

bool HandStreaks::takePair() {
    if (_winningStreak1 < 2)
        return false;
    // Zero, not two less: after three untaken wins the pair uses up the third as well. The count
    // for threes is separate and keeps its progress.
    _winningStreak1 = 0;
    return true;
}

bool HandStreaks::takeThree() {
    if (_winningStreak2 < 3)
        return false;
    _winningStreak2 = 0;
    return true;
}

void HandStreaks::reportStreak(const CountedHand& hand, int type) {
    httpService().POST({{"mod", "tj"},
                        {"act", "game"},
                        {"tid", hand.tableId},
                        {"table", hand.tableLevel},
                        {"pid", hand.roundCount},
                        {"type", type}});
}

void HandStreaks::offerShare(int wins) const {
    const ShareStreak& streak = wins == FIVE_WINS.wins ? FIVE_WINS : SEVEN_WINS;
    const QString count = QString::number(streak.wins);
    const QString picture = streak.picture;
    // Captures copies, because the callback travels with the card and may run after this
    // function's locals are gone.
    const auto fillFeed = [count, picture](ShareFeed* feed) {
        feed->message.replace("{0}", count);
        feed->picture.replace("{0}", picture);
    };
    const ShareCard card{
        .title = Localization::getText("SOCIAL.WINNING_STREAK_SHARE_TITLE", count),
        .feedId = "winningStreak",
        .image = picture,
        .callBack = {this, fillFeed},
    };
    context().dispatchEventWith(CommandEventNames::ROOM_FACEBOOK_SHARE, card);
}

} // namespace cardora

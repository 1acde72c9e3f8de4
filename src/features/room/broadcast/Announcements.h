#pragma once

#include "platform/core/Owner.h"

#include <QString>

namespace cardora {

class Value;

/// Shows the player what the broadcast server has to say, as a top tip, a dialog or a card. Whatever waits
/// for a timer, an answer or a reply keeps the values of its own message.
class Announcements : public Owner {
public:
    /// The amount and the time of a win, as the server wrote them.
    struct LuckySlotWin {
        QString amount;
        QString time;
    };

    static void showServerNotice(const QString& message);
    static void showActivityCompleted();
    static void showSmallLoudspeaker(const Value& line);
    static void showBigLoudspeaker(const Value& line);
    static void showPrompt(const Value& prompt);
    static void showPush(const Value& push);
    static void offerRedPackCard(const QString& count);

    void offerDollCard(const QString& name, int dollId);
    void showAchievement(int gloryId);
    void promptForMatch(const Value& prompt);
    void claimLuckySlot(const LuckySlotWin& win, int attemptsLeft = CLAIM_ATTEMPTS);

private:
    static constexpr int CLAIM_ATTEMPTS = 4;

    void onLuckySlotClaimed(const LuckySlotWin& win);
};

} // namespace cardora

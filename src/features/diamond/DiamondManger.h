#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class UserData;
struct LoginSuccData;

/// The player's own diamond tally on the device, kept per user. It notices the hand after which the tally
/// lands on an exchange threshold, asks the server whether an exchange is open, and then offers it in a tip.
/// The server keeps the real count; the tally serves only to know when to ask.
class DiamondManger {
public:
    /// The user record's `diamond`: which skin the activity runs in. Only the diamonds keep a tally.
    static constexpr int DIAMOND_SKIN = 1;
    static constexpr int GOLDEN_KEY_SKIN = 2;

    /// Each activity pop-up makes one; it only reloads the working copy.
    DiamondManger();

    /// Null while nobody is logged in.
    [[nodiscard]] static Ref<UserData> userData();
    [[nodiscard]] static Ref<LoginSuccData> getLoginSuccData();

    /// At every table snapshot: finds the table's small blind among the listed ones.
    static void diamondReportStart();
    /// After each counted hand: adds the hand's diamonds and tests the thresholds.
    static void updateCurrDiamond();
    /// After an exchange: takes the tier's threshold off the tally, which may go below zero.
    static void currDiamond(double updateDiamond);

    /// The stored tally of the player logged in now.
    [[nodiscard]] static double storedTally();

private:
    static void loadTally();
    static void saveTally();
    static void askForExchange(int tier);
    static void onCheckReply(const QString& text);

    /// The position of the table's small blind in `exchangeRule`, or -1. It lives for the run.
    static inline int currentBlidArrayId = -1;
    static inline double currentDiamondNumber = 0;
};

} // namespace cardora

#pragma once

#include "features/actionbar/BarCase.h"
#include "platform/core/Ref.h"

#include <QtGlobal>

#include <functional>

namespace cardora {

class BarControls;
class DisplayObject;
class Sprite;
struct LeaveSeatData;
struct LoginSuccData;

/// The table's action bar. It sends the player's decisions and moves on at once, without waiting for the
/// server.
class OperationManager {
public:
    /// What the bar asks of the table's screen.
    struct Table {
        /// A double tap on it checks.
        Ref<DisplayObject> gameBackground;
        /// Every pot and the bets of this street.
        std::function<qint64()> getTotalChipsInTable;
    };

    static void initialize(Sprite& screen, int childrenIndex, Table table);
    /// For as long as the screen is on the stage.
    static void addEvents();
    static void removeEvents();
    /// At each new street and hand. A ticked automatic action lasts until its hand is over.
    static void refresh();
    /// When the table is left.
    static void cleanUp();

    [[nodiscard]] static Ref<Sprite> buttonContainer();
    /// The buttons and the raise slider, for the tutorial to steer.
    [[nodiscard]] static BarControls& controls();

    // The cases.

    [[nodiscard]] static BarCase currentCase();
    [[nodiscard]] static BarCase caseFlag();
    /// Chooses the case that `applyCaseFlag` shows. Showing any case overwrites the choice.
    static void setCaseFlag(BarCase next);
    static void applyCaseFlag();

    static void showDisabledCase();
    static void showEnabledCase1();
    static void showEnabledCase2();
    static void showEnabledCase3();
    static void showEnabledCase4();
    static void showEnabledCase5();

    [[nodiscard]] static AutoAction currentCheckFlag();
    /// On the player's turn: carries out the ticked action, if it can be, and unticks it.
    static void applyAutoOperation();

    // The amounts.

    static void handleLoginSucc(const LoginSuccData& snapshot);
    static void setOperationTurnToData(qint64 callNeedChips, qint64 minRaiseChips, qint64 maxRaiseChips);

    [[nodiscard]] static qint64 myBetInChips();
    static void setMyBetInChips(qint64 chips);
    [[nodiscard]] static qint64 currentMaxBetInChips();
    /// These two only ever rise within a street.
    static void setCurrentMaxBetInChips(qint64 chips);
    static void setCurrentMaxRaiseChips(qint64 chips);
    /// The street's largest raise step, from which the tripled preset is reckoned.
    [[nodiscard]] static qint64 currentMaxRaiseChips();
    [[nodiscard]] static bool hasRaise();
    static void setHasRaise(bool raised);
    /// Tells the player's own fold from one that the server made when time ran out.
    [[nodiscard]] static bool isSelfFold();

    // What the bar shows to a player who cannot act. A view lasts until the next case or view.

    static void showQuickSitdownBtn();
    static void showBuyInAgainBtn();
    static void showShowHandCardBtn();
    static void showRoomTip();
    /// A table other than the last also ends the away overlay.
    static void setRoomInfoLabel(int tid, qint64 smallBlind);

    /// Raises the away overlay if the seat is the player's own.
    static void userAFK(const LeaveSeatData& away);
    /// The seat that the away overlay held is gone: it ends, and asks for nothing.
    static void selfStoodUp();
    [[nodiscard]] static bool selfAFK();
};

} // namespace cardora

#pragma once

#include "features/minigames/slot/SlotBets.h"
#include "framework/model/LoginState.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"
#include "ui/widgets/EdgeDrawerDrag.h"

#include <QStringList>

namespace cardora {

class BetChip;
class ToggleButton;
class DynamicHitAreaButton;
class FlashBar;
class TableScreen;
class Handle;
class Image;
class Label;
class SlotBackground;
class SlotBonusPopUp;
class SlotPokers;
class Sprite;
class Touch;
struct SlotSuccData;

/// The slot machine: a drawer at the table's right edge, opened by its tab or a swipe. The player picks a
/// bet, pulls the lever or lets it play by itself, and the slot server decides what the reel shows.
class SlotMachine : public Control {
public:
    /// How far the open drawer reaches into the table, in design pixels.
    static constexpr double OPEN_WIDTH = 384;
    /// Where the drawer waits while a table is entered, beyond the screen's edge.
    static constexpr double ARRIVAL_OFFSET = 37;
    /// The jackpot that the marquee shows, in bets.
    static constexpr double JACKPOT_TIMES = 10000;

    explicit SlotMachine(TableScreen& screen);

    void setSmallBlind(double smallBlind);
    [[nodiscard]] double betMoney() const { return _betMoney; }

    /// Closes the drawer at once and puts it beyond the screen's edge, when the table is left.
    void putAway();

    [[nodiscard]] bool isShowing() const { return _showing; }
    [[nodiscard]] bool isSpinning() const { return _slotActive; }
    [[nodiscard]] bool isAutoPlaying() const;

    [[nodiscard]] const std::vector<Ref<BetChip>>& betButtons() const { return _betBtns; }
    [[nodiscard]] Handle& handle() const { return *_handle; }
    [[nodiscard]] SlotPokers& pokers() const { return *_pokers; }
    [[nodiscard]] FlashBar& flashBar() const { return *_flashBar; }
    [[nodiscard]] ToggleButton& autoButton() const { return *_autoBtn; }
    [[nodiscard]] DisplayObject& sideButton() const;
    [[nodiscard]] DisplayObject& helpButton() const;
    [[nodiscard]] const QStringList& luckyPoker() const { return _luckyPoker; }

protected:
    void initialize() override;

private:
    void buildContent();
    void buildAutoButton();
    void buildSideButton();

    void showBets(const SlotBets::Bets& bets);
    void onBetChip(int id);

    void onSideTouch(const Touch& touch);
    void onBackgroundTouch(const Touch& touch);
    void followTouch(const Touch& touch, bool isOnTab);
    void openDrawer();
    void closeDrawer();
    void attachContent();
    void detachContent();
    [[nodiscard]] bool isContentAttached() const;

    void onPull();
    void onSpinEnd();
    void onSpinResult(const SlotSuccData& result);
    void onSpinRefused(qint64 money);
    void setMoney(qint64 money);
    void postStrongHand(const SlotSuccData& result);
    void showBetSpent();
    void showWinWhileClosed(qint64 win);
    void showSideIcon(const QString& state, std::optional<Duration> forAWhile = {});

    void onAutoChange(bool isOn);
    void startAutoPlay();
    void stopAutoPlay();
    void autoPull();

    void requestLuckyPoker();
    void onLuckyPoker(const QString& reply);

    void onLoginedRoom(bool isInRoom);
    void onHelp();
    void onNewerTip();
    void onAdded();
    void onRemoved();

    /// The lucky cards are asked for once, and again this many times while the replies make no sense.
    static constexpr int LUCKY_RETRIES = 3;

    TableScreen& _screen;
    Ref<Sprite> _operationPanel;
    Ref<SlotBackground> _slotBg;
    Ref<SlotPokers> _pokers;
    Ref<Handle> _handle;
    Ref<FlashBar> _flashBar;
    std::vector<Ref<BetChip>> _betBtns;
    Ref<ToggleButton> _autoBtn;
    Ref<Image> _autoTick;
    Ref<DynamicHitAreaButton> _helpButton;
    Ref<Sprite> _sideBtn;
    Ref<Image> _sideBtnIcon;
    Ref<SlotBonusPopUp> _slotBonusPopUp;
    Ref<Sprite> _minusChipSprite;
    Ref<Label> _minusChipLabel;

    const double _stageWidth;
    EdgeDrawerDrag _drag;
    double _smallBlind = 0;
    double _betMoney = 10;
    /// The lucky cards are asked for once in each login until they come: the end of a login cuts the request
    /// off, and the next player's first table asks again.
    LoginState<int> _retryTimes{LUCKY_RETRIES};
    LoginState<bool> _hasAskedForLucky;
    QStringList _luckyPoker;
    int _luckyTimes = 0;
    bool _showing = false;
    bool _slotActive = false;
    Timer _interval;
    Timeout _iconReset;
    Timeout _flashEnd;

    Owner _whileOnStage;
};

} // namespace cardora

/*
 * Runs the slot machine's drawer: it builds the content and the tab, offers the bets, follows
 * touches and keeps the state in step with the table. The content panel is held apart from the
 * drawer and is a child of it just while the drawer is dragged, open or sliding shut; the tab
 * stays attached throughout. Side touches and background touches meet in followTouch, which opens
 * or closes the drawer. Entering or leaving a room and leaving the stage each reset or refresh a
 * part of the state.
 */
#include "features/minigames/slot/SlotMachine.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/games/SlotSuccData.h"
#include "domain/notices/NewerTipId.h"
#include "features/minigames/slot/BetChip.h"
#include "features/minigames/slot/FlashBar.h"
#include "features/minigames/slot/Handle.h"
#include "features/minigames/slot/SlotBackground.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotPokers.h"
#include "features/tabletop/TableScreen.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ToggleButton.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/NewerTipManager.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// The content, in design pixels.
constexpr QPointF HELP_BUTTON{6, 19};
constexpr double HELP_TOUCH_GROWTH = 40;
constexpr double MARQUEE_BAND = 82;
constexpr QPointF REEL{20, 108};
constexpr QPointF REEL_FRAME{16, 104};
constexpr double REEL_FRAME_WIDTH = 318;
constexpr QPointF LEVER{332, 54};
constexpr QPointF FIRST_CHIP{16, 226};
constexpr double CHIP_GAP = 8;
constexpr QPointF AUTO_BUTTON{240, 220};
constexpr double AUTO_BUTTON_WIDTH = 140;
constexpr QPointF AUTO_ICON{24, 22};
constexpr QPointF AUTO_LABEL_OFFSET{16, 2};
constexpr double AUTO_TICK_SCALE = 0.75;
constexpr double AUTO_MIN_TOUCH_HEIGHT = 160;
constexpr double DRAWER_WIDTH = 420;

// The tab.
constexpr QSizeF SIDE_ICON_BOX{37, 80};
constexpr double SIDE_TOUCH_SIZE = 140;
constexpr double SIDE_DROP = 2;
constexpr double NEWER_TIP_SHIFT = 40;

constexpr auto DRAWER_SLIDE = 500ms;

constexpr auto AUTO_PLAY_STEP = 6000ms;

constexpr auto NEWER_TIP = "slot";

} // namespace

SlotMachine::SlotMachine(TableScreen& screen)
    : _screen(screen), _stageWidth(stageWidth()), _drag(_stageWidth, layoutScale(OPEN_WIDTH)),
      _interval(AUTO_PLAY_STEP) {
    _interval.ticked.add({this, &SlotMachine::autoPull});
    addedToStage.add({this, &SlotMachine::onAdded});
    removedFromStage.add({this, &SlotMachine::onRemoved});
    // Registered before initialize has run, which is why onNewerTip checks that the tab exists.
    context().addEventListener(UIEventNames::SHOW_NEWER_TIP, {this, &SlotMachine::onNewerTip});
}

// Building

void SlotMachine::initialize() {
    // The content comes first, since the tab is centred on the height of its background and the
    // drawer takes its own height from the panel.
    buildContent();
    buildSideButton();
    NewerTipManager::instance().registerNewerTip(ScreenNames::GAME_ROOM, NEWER_TIP, NewerTipDirection::RIGHT,
                                                 _sideBtn);
    setSize(layoutScale(DRAWER_WIDTH), _operationPanel->height());

    context().addEventListener(CommandEventNames::ROOM_SLOT_SUCC_DATA, {this, &SlotMachine::onSpinResult});
    context().addEventListener(CommandEventNames::ROOM_SLOT_FAIL_DATA, {this, &SlotMachine::onSpinRefused});
    model().watchData(ModelKeys::USER_LOGINED_ROOM, {this, &SlotMachine::onLoginedRoom}, false);
    // Marked before the request goes out, so that entering a room in the same login does not ask a
    // second time.
    _hasAskedForLucky = true;
    requestLuckyPoker();
}

void SlotMachine::buildContent() {
    // Made without a parent: attachContent and detachContent move it in and out, and this
    // reference keeps it alive in between.
    _operationPanel = make<Sprite>();
    _slotBg = _operationPanel->add<SlotBackground>();

    _helpButton = _operationPanel->add<DynamicHitAreaButton>("slot-help-btn-up", "slot-help-btn-down");
    _helpButton->setPosition(layoutScale(HELP_BUTTON));
    const QSizeF helpSize = _helpButton->size();
    // The hit area grows by 40 design pixels in each direction, half of it, 20, on either side of
    // the picture.
    const double growth = layoutScale(HELP_TOUCH_GROWTH);
    _helpButton->setHitArea(
        QRectF(-growth / 2, -growth / 2, helpSize.width() + growth, helpSize.height() + growth));
    _helpButton->triggered.add({this, &SlotMachine::onHelp});

    _flashBar = _operationPanel->add<FlashBar>();
    // Validated before it is measured, so that the centring below uses the finished size. The
    // chips are validated for the same reason.
    _flashBar->validate();
    _flashBar->setPosition(layoutCenter(0, _slotBg->width(), _flashBar->width()),
                           layoutCenter(0, layoutScale(MARQUEE_BAND), _flashBar->height()));

    _pokers = _operationPanel->add<SlotPokers>();
    _pokers->setPosition(layoutScale(REEL));
    _pokers->completed.add({this, &SlotMachine::onSpinEnd});
    // Added after the reel so that it lies over the reel's edges, and untouchable so that it does
    // not catch touches meant for what lies beneath.
    const auto frame = _operationPanel->add<ThreeSliceImage>("slot-pokers-overlay", 28, 4);
    frame->setWidth(layoutScale(REEL_FRAME_WIDTH));
    frame->setPosition(layoutScale(REEL_FRAME));
    frame->setTouchable(false);

    buildAutoButton();

    _handle = _operationPanel->add<Handle>();
    _handle->setPosition(layoutScale(LEVER));
    _handle->completed.add({this, &SlotMachine::onPull});

    double chipX = FIRST_CHIP.x();
    // The id doubles as the chip's index in _betBtns, and onBetChip relies on that.
    for (int id = 0; id < 3; ++id) {
        const auto chip = _operationPanel->add<BetChip>(QString("slot-bet-chip-%1").arg(id + 1), id);
        chip->validate();
        chip->setPosition(layoutScale(chipX), layoutScale(FIRST_CHIP.y()));
        // chipX counts in design pixels, so the scaled width is divided back. A chip 60 design
        // pixels wide puts the next one at 16 + 60 + 8 = 84.
        chipX += chip->width() / layoutScale(1.0) + CHIP_GAP;
        chip->triggered.add({this, &SlotMachine::onBetChip});
        _betBtns.push_back(chip);
    }
}

// The box and its tick stand at the switch's left, and the label in the room beside them.
void SlotMachine::buildAutoButton() {
    const auto up = make<ThreeSliceImage>("slot-auto-check-up", 32, 4);
    _autoBtn = _operationPanel->add<ToggleButton>(up, up);
    _autoBtn->setSkin(ButtonState::Down, make<ThreeSliceImage>("slot-auto-check-down", 32, 4));
    _autoBtn->setSkin(ButtonState::SelectedDown, make<ThreeSliceImage>("slot-auto-check-down", 32, 4));
    _autoBtn->setLabel(Localization::getText("ROOM.SLOT_AUTO_PLAY"), textStyles().slotTinyLightTextFormat);
    // Keeps 24 * 2 + 16 = 64 design pixels free at the left: the box, centred at 24, and a gap
    // before the label.
    _autoBtn->setPadding(QMarginsF(layoutScale(AUTO_ICON.x() * 2 + AUTO_LABEL_OFFSET.x()), 0, 0, 0));
    _autoBtn->setLabelOffset(layoutScale(QPointF(0, AUTO_LABEL_OFFSET.y())));
    _autoBtn->setWidth(layoutScale(AUTO_BUTTON_WIDTH));
    _autoBtn->setHeight(up->height());
    _autoBtn->setMinTouchSize({0, layoutScale(AUTO_MIN_TOUCH_HEIGHT)});
    _autoBtn->setPosition(layoutScale(AUTO_BUTTON));
    _autoBtn->changed.add({this, &SlotMachine::onAutoChange});

    const QPointF boxCentre = layoutScale(AUTO_ICON);
    const auto box = _autoBtn->add<Image>("slot-auto-check-icon");
    box->centerAt(boxCentre);
    box->setTouchable(false);
    _autoTick = _autoBtn->add<Image>("common-check-selected-icon");
    _autoTick->setScale(AUTO_TICK_SCALE);
    _autoTick->centerAt(boxCentre);
    _autoTick->setTouchable(false);
    _autoTick->setVisible(false);
}

void SlotMachine::buildSideButton() {
    _sideBtn = add<Sprite>();
    const auto background = _sideBtn->add<Image>("slot-side-btn-bg");
    _sideBtnIcon = _sideBtn->add<Image>("slot-side-btn-icon-up");
    _sideBtnIcon->setTouchable(false);
    // An invisible square around the tab's picture, so that a finger need not hit the narrow tab
    // exactly.
    const auto area = _sideBtn->add<Image>("common-transparent-skin");
    area->setSize(layoutScale(SIDE_TOUCH_SIZE), layoutScale(SIDE_TOUCH_SIZE));
    area->centerAt(background->bounds().center());
    // The tab sticks out to the left of the drawer and overlaps it by one pixel. It therefore
    // stays on screen when the closed drawer's x equals the stage's width.
    _sideBtn->setPosition(-background->width() + 1,
                          layoutCenter(0, _slotBg->height(), background->height()) + layoutScale(SIDE_DROP));
    showSideIcon("up");
    _sideBtn->touched.add({this, &SlotMachine::onSideTouch});
}

DisplayObject& SlotMachine::sideButton() const {
    return *_sideBtn;
}

DisplayObject& SlotMachine::helpButton() const {
    return *_helpButton;
}

void SlotMachine::showSideIcon(const QString& state, std::optional<Duration> forAWhile) {
    _sideBtnIcon->setPicture("slot-side-btn-icon-" + state);
    const QRectF box({0, 0}, layoutScale(SIDE_ICON_BOX));
    _sideBtnIcon->centerAt(box.center());
    // Cancels an earlier countdown, which would otherwise put the plain icon back over the new one
    // too soon. The countdown's own call passes no duration, so it starts no other.
    _iconReset.cancel();
    if (forAWhile)
        _iconReset = setTimeout(*forAWhile, {this, [this] { showSideIcon("up"); }});
}

// Bets

void SlotMachine::setSmallBlind(double smallBlind) {
    _smallBlind = smallBlind;
    // Makes sure that initialize has built the chips before they are used below.
    validate();
    for (const Ref<BetChip>& chip : _betBtns)
        chip->glow(false);
    const QString ranges = userField("SLOT_ROOT").toString();
    if (userField("SLOT_ROOT").exists() && !ranges.isEmpty()) {
        const auto onRanges = [this, smallBlind](const Xml& document) {
            // The document may arrive after another small blind has been set, and the comparison
            // drops such a late answer. When no row fits, the chips keep their values and none
            // glows.
            if (const auto bets = SlotBets::fromRanges(document, smallBlind);
                bets && smallBlind == _smallBlind)
                showBets(*bets);
        };
        remoteCacheService().cacheXML(ranges, {this, onRanges});
        return;
    }
    showBets(SlotBets::fromSmallBlind(smallBlind, userField("TIGER_MULTIPLE"), userField("TIGER_MAX")));
}

void SlotMachine::showBets(const SlotBets::Bets& bets) {
    for (std::size_t i = 0; i < bets.size(); ++i)
        _betBtns[i]->setBetValue(bets[i]);
    // A new table starts with the smallest bet chosen. setSmallBlind has already put out the glow
    // of the other chips.
    _betBtns[0]->glow(true);
    _betMoney = bets[0];
}

void SlotMachine::onBetChip(int id) {
    // A chip that has no value yet ignores the tap. A bet of 50 puts 50 * 10000 = 500000 on the
    // marquee.
    const auto value = _betBtns[id]->betValue();
    if (!value)
        return;
    for (const Ref<BetChip>& chip : _betBtns)
        chip->glow(chip->id() == id);
    _flashBar->setJackpot(*value * JACKPOT_TIMES);
    _betMoney = *value;
}

// Opening and closing

void SlotMachine::onSideTouch(const Touch& touch) {
    followTouch(touch, true);
}

void SlotMachine::onBackgroundTouch(const Touch& touch) {
    followTouch(touch, false);
}

// A hidden drawer, at a tournament's table or in the tutorial, stays where it is.
void SlotMachine::followTouch(const Touch& touch, bool isOnTab) {
    if (!isVisible())
        return;
    switch (_drag.follow(*this, touch, isOnTab, _showing)) {
    case EdgeDrawerDrag::Step::None: break;
    case EdgeDrawerDrag::Step::Began:
        // Stops a slide under way, which would pull against the finger, and attaches the panel so
        // that there is something to see while dragging.
        killTweensOf(this);
        attachContent();
        break;
    case EdgeDrawerDrag::Step::Open: openDrawer(); break;
    case EdgeDrawerDrag::Step::Close: closeDrawer(); break;
    }
}

void SlotMachine::openDrawer() {
    attachContent();
    killTweensOf(this);
    // On a stage 1920 wide at a scale of 1, the open drawer stands at 1920 - 384 = 1536. _showing
    // changes at once, not when the slide ends.
    tween(this, DRAWER_SLIDE).x(_stageWidth - layoutScale(OPEN_WIDTH));
    _showing = true;
    NewerTipManager::instance().finishNewerTip(ScreenNames::GAME_ROOM, NEWER_TIP);
}

void SlotMachine::closeDrawer() {
    killTweensOf(this);
    // The panel is detached after the slide, so it stays visible on the way out.
    tween(this, DRAWER_SLIDE).x(_stageWidth).then({this, &SlotMachine::detachContent});
    _showing = false;
}

void SlotMachine::putAway() {
    killTweensOf(this);
    // At the closed position the tab would still reach into the stage, so the drawer goes further
    // out by the arrival offset.
    setX(_stageWidth + layoutScale(ARRIVAL_OFFSET));
    _showing = false;
    detachContent();
}

void SlotMachine::attachContent() {
    // Index 0 puts the panel behind the tab. Calling this with the panel already attached changes
    // nothing.
    if (!isContentAttached())
        addChildAt(_operationPanel, 0);
}

void SlotMachine::detachContent() {
    // putAway may come before initialize has made the panel.
    if (_operationPanel)
        _operationPanel->removeFromParent();
}

bool SlotMachine::isContentAttached() const {
    return _operationPanel && _operationPanel->parent() == this;
}

// The table and the hints

void SlotMachine::onLoginedRoom(bool isInRoom) {
    if (!isInRoom) {
        if (isAutoPlaying())
            _autoBtn->setSelected(false);
        stopAutoPlay();
    } else if (!_luckyPoker.isEmpty()) {
        _flashBar->setLucky();
    } else if (!std::exchange(*_hasAskedForLucky, true)) {
        // The exchange sets the flag and returns its former value, so just the first room entered
        // without cards in a login sends the request.
        requestLuckyPoker();
    }
}

void SlotMachine::onHelp() {
    // Built at the first tap and then kept. It starts with the cards and the multiple known at
    // that moment.
    if (!_slotBonusPopUp) {
        _slotBonusPopUp = make<SlotBonusPopUp>();
        _slotBonusPopUp->setLuckyPoker(_luckyPoker);
        _slotBonusPopUp->setLuckyTimes(_luckyTimes);
    }
    _slotBonusPopUp->open();
}

void SlotMachine::onNewerTip() {
    if (!isOnStage() || !_sideBtn)
        return;
    // The tip is registered again with the tab's present bounds in the screen's coordinates, moved
    // 40 design pixels to the right.
    const QRectF bounds = _sideBtn->boundsIn(_screen).translated(layoutScale(NEWER_TIP_SHIFT), 0);
    NewerTipManager::instance().registerNewerTip(ScreenNames::GAME_ROOM, NEWER_TIP, NewerTipDirection::RIGHT,
                                                 _sideBtn, bounds);
}

void SlotMachine::onAdded() {
    // Tied to _whileOnStage, whose callbacks onRemoved drops. Otherwise each return to the stage
    // would add one more listener, and a touch would be followed several times.
    _screen.gameBackground().touched.add(
        {&_whileOnStage, [this](const Touch& touch) { onBackgroundTouch(touch); }});
}

void SlotMachine::onRemoved() {
    _whileOnStage.dropCallbacks();
    _pokers->stopAnimation();
    _handle->reset();
    _handle->setTouchable(true);
    // Switched off silently, so that onAutoChange does not run during removal. The tick and the
    // timer are therefore dealt with by hand below.
    if (isAutoPlaying())
        _autoBtn->setSelectedSilently(false);
    _autoTick->setVisible(false);
    _slotActive = false;
    stopAutoPlay();
}

} // namespace cardora

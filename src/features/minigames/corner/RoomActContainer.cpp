/*
 * Fills a corner with the entries a table login allows and fades from one to the next on a timer.
 * The entries are made once; `_entries` holds those in use, and the cycle, the pinning and the
 * touch area all depend on it. Events pin one entry and halt the cycle until a received reward
 * resumes it from the first. A tap is passed on as an event, either to claim the box or to open
 * the list.
 */
#include "features/minigames/corner/RoomActContainer.h"

#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/corner/RoomActActivityIcon.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr double HIGHLIGHT_SCALE = 2.8;
constexpr QPointF HIGHLIGHT_OFFSET{3, 4};
// Twice the fade, so the highlight rests for 800 ms at each end before it turns.
constexpr auto HIGHLIGHT_STEP = 1600ms;
constexpr auto HIGHLIGHT_FADE = 800ms;
/// The hit area reaches this far beyond the treasure box.
constexpr double HIT_GROWTH = 20;
constexpr QSizeF BOX_SIZE{64, 64};

} // namespace

RoomActContainer::RoomActContainer(QSizeF size) : _cycle(CYCLE_STEP), _highlightTimer(HIGHLIGHT_STEP) {
    setSize(layoutScale(size));
    _highlight = add<Image>("common_white_background");
    _highlight->setScale(HIGHLIGHT_SCALE);
    _highlight->setPosition(layoutScale(HIGHLIGHT_OFFSET));
    _highlight->setAlpha(0);
    _highlight->setTouchable(false);
    // Added between the highlight and the hit area, so the entries cover the glow and the
    // transparent hit area lies over them. The layer takes no touches itself; the hit area handles
    // them for whichever entry is shown.
    _entryLayer = add<Sprite>();
    _entryLayer->setTouchable(false);
    _hitArea = add<Image>("common-transparent-skin");
    // 64 + 20 gives an area of 84 by 84 before layout scaling.
    _hitArea->setSize(layoutScale(BOX_SIZE + QSizeF(HIT_GROWTH, HIT_GROWTH)));
    _hitArea->setTouchable(false);
    _hitArea->touched.add({this, &RoomActContainer::onTouch});

    // Kept for the life of the corner; a login only chooses which of them hang in the entry layer.
    _treasureBox = make<TreasureBox>();
    _lottoEntry = make<SuperLottoEntry>();
    _activityIcon = make<RoomActActivityIcon>();

    _cycle.ticked.add({this, &RoomActContainer::stepCycle});
    _highlightTimer.ticked.add({this, &RoomActContainer::pulseHighlight});
    using namespace UIEventNames;
    context().addEventListener(ROOM_ACTIVITY_TREASURE_BOX_FINISHED, {this, &RoomActContainer::pinBox});
    context().addEventListener(SYSTEM_NOTICE_TASK_FINISHED, {this, [this] { pinActivityIcon(); }});
    context().addEventListener(ROOM_ACTIVITY_USER_RECEIVED_REWARD, {this, &RoomActContainer::resume});
    removedFromStage.add({this, &RoomActContainer::clear});
    model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &RoomActContainer::onTableLogin});
}

void RoomActContainer::onTableLogin(const Ref<LoginSuccData>& table) {
    if (!table)
        return;
    // Without this a second login would append the same entries again. Login data that is null
    // returns earlier and leaves the corner as it was.
    clear();
    if (userData()) {
        // The order of these checks is the order of showing: with the box and the activities
        // enabled but not the pot, the box gets index 0 and the activity icon index 1.
        if (TreasureBox::checkEnabled(*table))
            _entries.push_back(_treasureBox);
        if (SuperLottoEntry::checkEnabled(*table))
            _entries.push_back(_lottoEntry);
        if (RoomActActivityIcon::checkEnabled(*table))
            _entries.push_back(_activityIcon);
    }
    for (const Ref<DisplayObject>& entry : _entries) {
        entry->setVisible(false);
        _entryLayer->addChild(entry);
    }
    _hitArea->setTouchable(!_entries.empty());
    startCycle();
}

void RoomActContainer::clear() {
    // Must come before the list is emptied: stopCycle finds the running fades through `_entries`,
    // and the second half of a fade reads `_entries[next]`.
    stopCycle();
    stopHighlight();
    for (const Ref<DisplayObject>& entry : _entries)
        entry->removeFromParent();
    _entries.clear();
}

// The cycle

void RoomActContainer::startCycle() {
    // A fade may have left an entry half transparent, so the fades end first and then every entry
    // gets its full alpha back.
    stopCycle();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        _entries[i]->setVisible(i == 0);
        _entries[i]->setAlpha(1);
    }
    _currentIndex = 0;
    // A single entry simply stays visible, and with none there is nothing to turn.
    if (_entries.size() >= 2)
        _cycle.start();
}

void RoomActContainer::stopCycle() {
    _cycle.reset();
    // Resetting the timer stops further steps but not a fade already under way.
    for (const Ref<DisplayObject>& entry : _entries)
        killTweensOf(entry);
}

// Fades the shown entry out and then the next one in, one second each, which fits well within the
// 30 second step. `_currentIndex` moves on only when the second fade ends. With three entries,
// index 2 is followed by (2 + 1) % 3 = 0.
void RoomActContainer::stepCycle() {
    if (_entries.empty())
        return;
    const Ref<DisplayObject> shown = _entries[_currentIndex];
    const int next = (_currentIndex + 1) % int(_entries.size());
    tween(shown, FADE)
        .alpha(0)
        .ease(Ease::Linear)
        .then({this, [this, shown, next] {
                   shown->setVisible(false);
                   const Ref<DisplayObject>& coming = _entries[next];
                   coming->setAlpha(0);
                   coming->setVisible(true);
                   tween(coming, FADE).alpha(1).ease(Ease::Linear).then({this, [this, next] {
                                                                             _currentIndex = next;
                                                                         }});
               }});
}

// Pinning

void RoomActContainer::pin(const Ref<DisplayObject>& entry) {
    stopCycle();
    for (const Ref<DisplayObject>& each : _entries) {
        each->setVisible(each == entry);
        if (each == entry)
            each->setAlpha(1);
    }
}

void RoomActContainer::pinBox() {
    pin(_treasureBox);
}

void RoomActContainer::pinActivityIcon() {
    pin(_activityIcon);
    // A highlight that already pulses keeps its rhythm when another task finishes. A new one
    // starts with target 1, so its first tick fades in whatever the last run left behind.
    if (!_highlightTimer.isRunning() && FrameworkGlobal::activeScreenID() == ScreenNames::GAME_ROOM) {
        _highlightTarget = 1;
        _highlightTimer.start();
    }
}

void RoomActContainer::resume() {
    startCycle();
    stopHighlight();
}

// Each tick fades the highlight towards its target, which turns at either end.
void RoomActContainer::pulseHighlight() {
    killTweensOf(_highlight);
    tween(_highlight, HIGHLIGHT_FADE).alpha(_highlightTarget).ease(Ease::Linear);
    // Alternates 1, 0, 1, 0 from tick to tick.
    _highlightTarget = 1 - _highlightTarget;
}

void RoomActContainer::stopHighlight() {
    _highlightTimer.reset();
    killTweensOf(_highlight);
    _highlight->setAlpha(0);
}

// The corner keeps its touches from the table, whose touches close the open list.
void RoomActContainer::onTouch(const Touch& touch) {
    touch.stopPropagation();
    if (_touchHelper.check(touch, *_hitArea) != TouchHelper::CLICK)
        return;
    SoundManager::playButtonClickSound();
    // An entry taken out of the corner can still have its visible flag set, so the parent is
    // checked too. A ready box that is not the entry on show does not claim; the tap opens the
    // list.
    const bool isBoxShown = _treasureBox->parent() && _treasureBox->isVisible();
    if (isBoxShown && TreasureBox::isReady())
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
    else
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_OPEN);
}

} // namespace cardora

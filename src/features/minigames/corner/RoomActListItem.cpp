/*
 * Builds, draws and lays out one row of the activity list and turns taps into events. The row's id
 * selects the icon, the texts, the vertical layout and the event that is sent. New data only marks
 * the row for drawing; draw then sets the icon, button and progress and ends in layOut, which also
 * runs alone when a picture arrives late. Claiming a reward and tapping the row both end by asking
 * the page to hide.
 */
#include "features/minigames/corner/RoomActListItem.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ShrinkInto.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {

// The icon's column ends where the title begins, so this and TITLE_X belong together. The lengths
// here are unscaled and pass through layoutScale where they are used.
constexpr double ICON_COLUMN = 90;
constexpr double TITLE_X = 90;
constexpr double LOTTO_ICON_SCALE = 0.7;
constexpr double POOL_SIZE = 16;
constexpr QRgb POOL_COLOR = 0xFFCC00;
constexpr double POOL_DROP = 6;
constexpr QSizeF ACTIVITY_PICTURE{50, 50};
constexpr double BAR_WIDTH = 150;
constexpr double BUTTON_MIN_WIDTH = 90;
constexpr double BUTTON_PADDING = 8;
constexpr double BUTTON_RIGHT = 12;
constexpr double TITLE_ROOM_BESIDE_BUTTON = 16;
constexpr double TITLE_ROOM_AT_EDGE = 30;
// Added to the height that is centred, which lifts the icon by half of it, 2.
constexpr double BLOCK_GROWTH = 4;
constexpr double PROGRESS_DROP = 6;
/// Between a count and the bar beside it.
constexpr double PROGRESS_SPARE = 4;
constexpr double TREASURE_DROP = 6;
constexpr double LOTTO_RISE = 8;
constexpr double LOTTO_LINE_GAP = 8;
constexpr double ACTIVITY_TITLE_RISE = 8;
constexpr int DIAMOND_ACTIVITY = 17;
constexpr auto NO_AMOUNT = "......";

/// Whole and with its fraction, as the activity centre writes it, so that 19,950 of 20,000 or 1.5 of 3 never
/// reads as more or less than it is.
[[nodiscard]] QString amount(double value) {
    return Formatter::formatCount(value);
}

} // namespace

// The box and the pot get their titles here, as the server's list has no entry for them. An
// activity's title arrives with setData.
RoomActListItem::RoomActListItem(int actID, double width, double height)
    : _actID(actID), _size(layoutScale(QSizeF(width, height))) {
    if (_actID == TREASURE)
        _data.actName = Localization::getText("ROOM.ROOM_ACTIVITY_TREASUER_BOX_TITLE");
    else if (_actID == LOTTO)
        _data.actName = Localization::getText("LOTTO.TITLE");
    if (_actID == LOTTO) {
        // The pool is told once, when the player comes to the table, so a row that comes later shows the
        // amount already told instead of waiting for the next sale.
        addedToStage.add({this, [this] {
                              model().watchData(ModelKeys::LOTTO_POOL,
                                                {&_whileOnStage, [this](qint64 pool) { onPool(pool); }},
                                                false);
                              if (model().hasData(ModelKeys::LOTTO_POOL))
                                  onPool(model().getData(ModelKeys::LOTTO_POOL));
                          }});
        // Coming back to the stage adds the watch again, so it has to go when the row leaves or
        // the watches would pile up.
        removedFromStage.add({this, [this] { _whileOnStage.dropCallbacks(); }});
    }
}

void RoomActListItem::initialize() {
    // Lies under everything else and spans the row. The icon, texts and bar take no touches, so a
    // tap on them counts as a tap on the row, while the button handles its own.
    _hitArea = add<Image>("common-transparent-skin");
    _hitArea->setSize(_size);
    _hitArea->touched.add({this, &RoomActListItem::onTouch});
    buildIcon();
    _title = add<Label>(QString(), textStyles().roomActActivityNameFmt);
    _title->setTouchable(false);
    // The treasure row has no detail line, so `_tip` stays null there; code shared by all rows
    // must check it.
    if (_actID != TREASURE) {
        _tip = add<Label>(Localization::getText("ACTIVITY.ACTIVITY_TIP_VIEW_DETAIL"),
                          textStyles().roomActActivityTipsFmt);
        _tip->setTouchable(false);
    }
    _progress = add<Label>(QString(), textStyles().roomActIconDescFmt);
    _progress->setTouchable(false);
    _bar = add<ProgressBar>(make<Image>("room_act_progress_back"), make<Image>("room_act_progress_up"));
    _bar->setWidth(layoutScale(BAR_WIDTH));
    _bar->setTouchable(false);

    _rewardButton = add<DynamicHitAreaButton>(make<ThreeSliceImage>("store_buy_button_common", 16, 8),
                                              make<ThreeSliceImage>("store_buy_button_dark", 8, 4));
    _rewardButton->setLabel(Localization::getText("LOGIN.DRAW_REWARD"), textStyles().newStoreBuyButtonFmt);
    _rewardButton->setMinWidth(layoutScale(BUTTON_MIN_WIDTH));
    _rewardButton->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    _rewardButton->triggered.add({this, &RoomActListItem::onRewardButton});
    setSize(_size);
}

void RoomActListItem::buildIcon() {
    _icon = add<Sprite>();
    _icon->setTouchable(false);
    if (_actID == TREASURE) {
        _treasureBox = _icon->add<TreasureBox>();
    } else if (_actID == LOTTO) {
        const auto icon = _icon->add<Image>("lotto-icon");
        icon->setScale(LOTTO_ICON_SCALE);
        _pool = _icon->add<Label>(NO_AMOUNT, TextFormat::bitmap(NUMBER_FONT, layoutScale(POOL_SIZE),
                                                                POOL_COLOR, TextAlign::Center));
        // Centred under the icon by its middle, so an amount wider than the icon reaches out
        // equally on both sides.
        _pool->centerAt({icon->width() / 2, icon->height() + layoutScale(POOL_DROP) + _pool->height() / 2});
    } else {
        // An activity's picture is not known yet; draw asks for it, and this event tells when it
        // has come.
        _icon->addEventListener(IRemoteCacheService::COMPLETE, {this, &RoomActListItem::onPictureLoaded});
    }
}

// The picture of an activity takes its 50 x 50 place whatever size it comes in, as the main page's does.
void RoomActListItem::fitPicture() {
    // There is no child while a picture is still loading; onPictureLoaded calls this again once it
    // is there.
    if (const auto picture = _icon->childAt(0))
        picture->setSize(layoutScale(ACTIVITY_PICTURE));
}

// A picture that arrives after the row was drawn changes the icon's bounds, which place the block.
void RoomActListItem::onPictureLoaded() {
    fitPicture();
    layOut();
}

// Replaces the whole record, title included. To change one field, pass a changed copy of data(),
// or the row loses its name.
void RoomActListItem::setData(const RoomActListData& data) {
    _data = data;
    invalidate();
}

bool RoomActListItem::isRewardButtonShown() const {
    // The button exists only after initialize, and callers may ask earlier.
    return _rewardButton && _rewardButton->isVisible();
}

QString RoomActListItem::progressText(double count, double target) {
    return amount(count) + "/" + amount(target);
}

QString RoomActListItem::progressText() const {
    return _progress ? _progress->text() : QString();
}

void RoomActListItem::draw() {
    Control::draw();
    if (isActivity()) {
        const QString url = _data.activityData ? _data.activityData->roomActImageUrl : QString();
        // Each drawing starts the icon afresh; otherwise pictures would stack up, and fitPicture,
        // which sizes the first child, would miss the new one.
        _icon->removeChildren();
        if (url.isEmpty())
            _icon->add<Image>("room_act_disable_icon");
        else
            remoteCacheService().cacheImage(url, _icon);
        fitPicture();
    }
    const bool isTreasureReady = TreasureBox::isReady();
    // The treasure row asks the box itself and ignores its record's hasRewardBtn. The other rows
    // show the button for a set flag or a reached goal, so 5 of 5 is enough without the flag, and
    // 4 of 5 is not.
    const bool showsButton = _actID == TREASURE
                                 ? isTreasureReady
                                 : (_data.hasRewardBtn || (_data.hasProgress && _data.count >= _data.target));
    _rewardButton->setVisible(showsButton);

    _progress->setVisible(_data.hasProgress);
    _bar->setVisible(_data.hasProgress);
    if (_data.hasProgress) {
        _progress->setText(progressText(_data.count, _data.target));
        const bool isReached = _data.count >= _data.target;
        _bar->setRange(0, 1);
        // The bar runs from 0 to 1: 1.5 of 3 gives 0.5, and 7 of 5 stays at 1. A target of 0 or
        // less counts as full, which also avoids dividing by zero.
        _bar->setValue(isReached || _data.target <= 0 ? 1 : _data.count / _data.target);
    }
    layOut();
}

// Works from right to left and then downwards: the button's place limits the title's width, the
// icon's place sets the progress text, and that sets the bar. Moving a step ahead of the one it
// reads would use stale positions.
void RoomActListItem::layOut() {
    const double right = _size.width();
    // The label may have changed the button's width, which the next lines read, so the button is
    // brought up to date first.
    _rewardButton->validate();
    _rewardButton->setPosition(right - layoutScale(BUTTON_RIGHT) - _rewardButton->width(),
                               layoutCenter(0, _size.height(), _rewardButton->height()));
    // With a button 90 wide the title ends 12 + 90 + 16 = 118 before the row's right edge, and
    // without one 30 before it, all before scaling.
    const double titleRight = _rewardButton->isVisible()
                                  ? _rewardButton->x() - layoutScale(TITLE_ROOM_BESIDE_BUTTON)
                                  : right - layoutScale(TITLE_ROOM_AT_EDGE);
    Formatter::spliceSingleLineLongString(_data.actName, titleRight - layoutScale(TITLE_X), *_title);
    if (_tip)
        Formatter::spliceSingleLineLongString(Localization::getText("ACTIVITY.ACTIVITY_TIP_VIEW_DETAIL"),
                                              titleRight - layoutScale(TITLE_X), *_tip);
    _title->setX(layoutScale(TITLE_X));

    // The icon, with the progress under it, stands in the middle of the row as one block.
    const QRectF iconBounds = _icon->bounds();
    const double progressHeight = _data.hasProgress ? _progress->height() : 0;
    const double block = iconBounds.height() + progressHeight + layoutScale(BLOCK_GROWTH);
    // For example, an icon 50 high over a count 14 high makes a block of 50 + 14 + 4 = 68. In a
    // row 80 high it starts at 6, and the drop for a row with progress moves it to 12.
    double iconY = layoutCenter(0, _size.height(), block);
    if (_data.hasProgress)
        iconY += layoutScale(PROGRESS_DROP);
    if (_actID == TREASURE)
        iconY += layoutScale(TREASURE_DROP);
    if (_actID == LOTTO)
        iconY -= layoutScale(LOTTO_RISE);
    // The bounds' own offset is taken off so that the visible content is centred in the column,
    // and not the sprite's origin.
    _icon->setPosition(layoutCenter(0, layoutScale(ICON_COLUMN), iconBounds.width()) - iconBounds.x(), iconY);
    // A count written whole may be wider than the icon's column; it then shrinks into it, clear of the bar.
    shrinkInto(*_progress,
               {0, iconY + iconBounds.height(), layoutScale(ICON_COLUMN) - layoutScale(PROGRESS_SPARE),
                _progress->localBounds().height()});
    // Centred on the progress text's height, so it must follow the shrinking above.
    _bar->setPosition(layoutScale(TITLE_X), _progress->y() + (_progress->height() - _bar->height()) / 2);

    if (_actID == TREASURE) {
        _title->setY(layoutCenter(0, _size.height(), _title->height()));
    } else if (_actID == LOTTO) {
        // Title, gap and tip are centred together as one pair; the tip exists in every row but the
        // treasure's.
        const double pair = _title->height() + layoutScale(LOTTO_LINE_GAP) + _tip->height();
        _title->setY(layoutCenter(0, _size.height(), pair));
        _tip->setPosition(layoutScale(TITLE_X), _title->y() + _title->height() + layoutScale(LOTTO_LINE_GAP));
    } else {
        // Here the texts follow the icon: the title starts a little above its top edge, and the
        // tip ends level with its bottom edge.
        _title->setY(iconY - layoutScale(ACTIVITY_TITLE_RISE));
        _tip->setPosition(layoutScale(TITLE_X), iconY + iconBounds.height() - _tip->height());
    }
}

void RoomActListItem::onPool(qint64 pool) {
    // Rows other than the pot have no amount to write, and neither has a pot row before
    // initialize.
    if (_pool)
        _pool->setText(Formatter::formatBigNumber(double(pool)));
}

// A tap on the row, beside its button, shows or opens what the row stands for, and closes the list.
void RoomActListItem::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *_hitArea) != TouchHelper::CLICK)
        return;
    SoundManager::playButtonClickSound();
    if (_actID == TREASURE) {
        showTreasureTip();
    } else if (_actID == LOTTO) {
        // Opens the pot's pop-up; the row claims nothing itself.
        context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
    } else if (_data.activityData && _data.activityData->actId == DIAMOND_ACTIVITY) {
        // This one activity has its own pop-up, chosen by the server's id in the record and not by
        // the row's place in the list.
        context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_POPUP);
    } else {
        // The rows of activities start at id 2, so the row with id 4 sends 2, the third place
        // counted from zero.
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST,
                                    std::optional<int>(_actID - FIRST_ACTIVITY));
    }
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_HIDE);
}

// The order of the checks decides the message: a finished box says so even to a player who is not
// seated, and the remaining time matters only to one who is. Time left is told as minutes and
// seconds with the reward, and exactly 0 claims at once. A negative time shows nothing.
void RoomActListItem::showTreasureTip() {
    const int remain = TreasureBox::remainTime();
    if (TreasureBox::isFinished()) {
        Utils::showTopTipById("ROOM.TREASURE_BOX_FINISHED");
    } else if (!TreasureBox::isSitDown()) {
        Utils::showTopTipById("ROOM.TREASURE_BOX_NOT_SIT_DOWN");
    } else if (remain > 0) {
        const QString message =
            Localization::getText("ROOM.TREASURE_BOX_NOT_REWARD", Formatter::secondTo0M(remain),
                                  Formatter::secondTo0S(remain), TreasureBox::reward().value_or(""));
        context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP,
                                    TopTipRequest{.message = message, .key = "ROOM.TREASURE_BOX_NOT_REWARD"});
    } else if (remain == 0) {
        // Does the same as the button, so a tap anywhere on a ready treasure row claims it.
        onRewardButton();
    }
}

// For the treasure row this sends the claim; for an activity it opens the activity at its place in
// the list.
void RoomActListItem::onRewardButton() {
    if (_actID == TREASURE)
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
    else
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST,
                                    std::optional<int>(_actID - FIRST_ACTIVITY));
    // Hidden at once so that it can't be pressed a second time; the next draw decides anew whether
    // it shows.
    _rewardButton->setVisible(false);
    // The corner listens for this to end its highlight and start its cycle again.
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_USER_RECEIVED_REWARD);
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_HIDE);
}

} // namespace cardora

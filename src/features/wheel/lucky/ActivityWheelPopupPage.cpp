/*
 * Lays out the lucky wheel's pop-up, runs its spins and shows what they won. A spin starts with
 * startAnimation(); setRewardAndSlowDown() notes the reward and gives the motion its target, and
 * onArrived() shows the outcome once the face rests. The number of spins left is optional, and an
 * unknown one counts as zero for the button's look. An extra-spin reward takes a longer path:
 * extraSpinStep() blinks the count from the frame loop, adds one, and then sets the button's look
 * again.
 */
#include "features/wheel/lucky/ActivityWheelPopupPage.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/social/ShareFeed.h"
#include "features/wheel/face/RimLights.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/face/WheelMotion.h"
#include "features/wheel/face/WheelStand.h"
#include "features/wheel/lucky/WheelHistory.h"
#include "features/wheel/lucky/WheelMessages.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "ui/popups/PopUpGrowth.h"
#include "ui/sharing/ShareButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

namespace cardora {

namespace {

constexpr Seconds SPEED_UP_TIME{1.5};
constexpr Duration HOLD_TIME = 1000ms;

constexpr PopUpGrowth GROWTH{
    .opening = 0.3s, .openingDelay = 0.05s, .openingAlpha = 0.5, .closing = 0.3s, .closedScale = 0.3};

// In milliseconds: the count rests for 2000, then goes through two periods of 500, shown for the
// first 200 of each, so the extra spin is added about 3 seconds after the face stops.
constexpr double EXTRA_SPIN_WAIT = 2000;
constexpr double BLINK = 500;
constexpr double BLINK_SHOWN = 200;
constexpr int BLINKS = 2;

// The left column, in design pixels.
constexpr double COLUMN_LEFT = 24;
constexpr double COLUMN_WIDTH = 300;
constexpr double TEXT_INSET = 12;
constexpr QPointF TITLE_CENTRE{COLUMN_LEFT + COLUMN_WIDTH / 2, 46};
// The lower panel is tall enough for the three wrapped rules, and ends above the share button.
constexpr QRectF UPPER_PANEL{COLUMN_LEFT, 78, COLUMN_WIDTH, 144};
// Ends at 230 + 174 = 404, which leaves 6 above SHARE_TOP.
constexpr QRectF LOWER_PANEL{COLUMN_LEFT, 230, COLUMN_WIDTH, 174};
constexpr double DESC_TOP = 12;
constexpr double COUNT_ROW = 104;
constexpr double RULES_TITLE_TOP = 8;
constexpr double RULES_TEXT_TOP = 38;
constexpr QSizeF SHARE_SIZE{172, 52};
constexpr double SHARE_TOP = 410;

// The wheel, drawn at full size and shown smaller, so that its frame fits the pop-up's height.
constexpr QPointF WHEEL_CENTRE{598, 236};
constexpr double WHEEL_SCALE = 0.8;
constexpr double PRICE_WIDTH = 160;

constexpr SlicedSkin BACK_SKIN = Skins::backgroundBackScale9Textures;
constexpr SlicedSkin PANEL_SKIN = Skins::backgroundUpScale9Textures;

Ref<Label> addLabel(Sprite& parent, const QString& text, const TextFormat& format) {
    const auto label = parent.add<Label>(text, format);
    label->setTouchable(false);
    return label;
}

} // namespace

ActivityWheelPopupPage::ActivityWheelPopupPage() {
    setSize(layoutScale(SIZE));
    // The model's flag follows the stage and not show() and hide(), so it is cleared whichever way
    // the page leaves the stage.
    addedToStage.add({this, &ActivityWheelPopupPage::onAdded});
    removedFromStage.add({this, &ActivityWheelPopupPage::onRemoved});
}

// Defaulted here, where WheelMotion and WheelHistory are complete types, as the unique pointers
// that hold them need in order to destroy them.
ActivityWheelPopupPage::~ActivityWheelPopupPage() = default;

void ActivityWheelPopupPage::initialize() {
    PopUp::initialize();
    BACK_SKIN.addTo(*this, QRectF({}, size()));
    addLeftColumn();
    addWheel();
    // The history shares the lower panel with the rules, which onArrived() hides when a row goes
    // in.
    _history = std::make_unique<WheelHistory>(*this, layoutScale(LOWER_PANEL));
    _closeButton = makeCloseButton();
    addChild(_closeButton);
    _closeButton->setPosition(width() - _closeButton->width() / 2,
                              -_closeButton->height() / 2 + layoutScale(TEXT_INSET));
    _closeButton->triggered.add({this, [this] {
                                     SoundManager::playButtonClickSound();
                                     hide();
                                 }});
    centerPivot();
}

void ActivityWheelPopupPage::addLeftColumn() {
    const auto title = add<Image>("act-wheel-title");
    title->centerPivot();
    title->setPosition(layoutScale(TITLE_CENTRE));

    const QRectF upper = layoutScale(UPPER_PANEL);
    PANEL_SKIN.addTo(*this, upper);
    const double textWidth = layoutScale(COLUMN_WIDTH - 2 * TEXT_INSET);
    const auto desc = addLabel(*this, Localization::getText("ACTIVITY.ACT_WHEEL_TOP_DESC"),
                               textStyles().activityWheelTopDescFmt);
    desc->wrapAt(textWidth);
    desc->setPosition(upper.left() + layoutScale(TEXT_INSET), upper.top() + layoutScale(DESC_TOP));

    const auto countTitle = addLabel(*this, Localization::getText("ACTIVITY.ACT_WHEEL_TURN_TIMES_LEFT"),
                                     textStyles().activityWheelRuleTitleFmt);
    // The row is laid out from the label's measured size, so that must be settled first.
    countTitle->validate();
    const auto countBack = add<Image>("act-wheel-times-background");
    const double rowCentre = upper.top() + layoutScale(COUNT_ROW);
    // Title, gap and count picture are centred as one group: a row 200 wide about a centre of 174
    // begins at 74.
    const double rowWidth = countTitle->width() + layoutScale(TEXT_INSET) + countBack->width();
    countTitle->setPosition(upper.center().x() - rowWidth / 2, rowCentre - countTitle->height() / 2);
    countBack->setPosition(countTitle->x() + countTitle->width() + layoutScale(TEXT_INSET),
                           rowCentre - countBack->height() / 2);
    _countLabel =
        addLabel(*this, QString(), textStyles().activityWheelTimesLeftFmt.aligned(TextAlign::Center));
    // The label covers the whole picture and centres its text both ways, so the count stays in the
    // middle however many digits it has.
    _countLabel->setSize(countBack->width(), countBack->height());
    _countLabel->setVerticalAlign(Align::Center);
    _countLabel->setPosition(countBack->position());

    const QRectF lower = layoutScale(LOWER_PANEL);
    PANEL_SKIN.addTo(*this, lower);
    _rulesTitle = addLabel(*this, Localization::getText("ACTIVITY.ACT_WHEEL_RULE_TITLE"),
                           textStyles().activityWheelRuleTitleFmt);
    _rulesTitle->setWidth(lower.width());
    _rulesTitle->setPosition(lower.left(), lower.top() + layoutScale(RULES_TITLE_TOP));
    _rulesText = addLabel(*this, Localization::getText("ACTIVITY.ACT_WHEEL_RULE_CONTENT"),
                          textStyles().activityWheelRuleContentFmt);
    _rulesText->wrapAt(textWidth);
    _rulesText->setPosition(lower.left() + layoutScale(TEXT_INSET),
                            lower.top() + layoutScale(RULES_TEXT_TOP));

    // The text is read when the filler runs and not now, so a share quotes the last prize that
    // onArrived() put in _sharedText.
    const FeedFiller fill{this, [this](ShareFeed* feed) { feed->message.replace("{0}", _sharedText); }};
    const QSizeF shareSize = layoutScale(SHARE_SIZE);
    _share = add<ShareButton>("actWheelGotReward", fill, shareSize.width(), shareSize.height());
    _share->setPosition(upper.center().x() - shareSize.width() / 2, layoutScale(SHARE_TOP));
    _share->setVisible(false);
}

void ActivityWheelPopupPage::addWheel() {
    _stand = add<WheelStand>(Wheel::WHEEL_TYPE_OF_NORMAL);
    _stand->setPosition(layoutScale(WHEEL_CENTRE));
    _stand->setScale(WHEEL_SCALE);
    _face = _stand->face();
    _lights = &_stand->lights();
    // WheelMotion keeps a plain reference to the face, so the face must be taken from the stand
    // first and must outlive the motion.
    _motion = std::make_unique<WheelMotion>(*_face, SPEED_UP_TIME, HOLD_TIME);
    _motion->arrived.add({this, &ActivityWheelPopupPage::onArrived});
    _turnButton = _stand->turnButton();
    setButtonLook(ButtonLook::Spin);
    _turnButton->triggered.add({this, &ActivityWheelPopupPage::onTurn});
    _priceLabel = addLabel(*_turnButton, QString(), textStyles().wheelDialogConfirmTextFormat);
    _priceLabel->setWidth(layoutScale(PRICE_WIDTH));
    _priceLabel->setVisible(false);
}

// Opening and closing

void ActivityWheelPopupPage::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    validate();
    showCount(std::nullopt);
    requestCount();
    GROWTH.open(*this);
}

void ActivityWheelPopupPage::hide() {
    GROWTH.close(*this);
}

void ActivityWheelPopupPage::onAdded() {
    model().setData(ModelKeys::IS_ACTIVITY_WHEEL_OPENED, true);
}

void ActivityWheelPopupPage::onRemoved() {
    model().setData(ModelKeys::IS_ACTIVITY_WHEEL_OPENED, false);
}

// The motion

void ActivityWheelPopupPage::setRewardAndSlowDown(int rewardId) {
    // Noted now and used in onArrived(): the face goes on turning until the motion's hold time is
    // over and its tween has run.
    _wonReward = rewardId;
    // Reward 8 is at index 3 of rewardOrderMapping, so the face comes to rest with a point between
    // 92 and 118 degrees under the pointer.
    _wonSlot = _face->slotOf(rewardId).value_or(0);
    _motion->aimAtSlot(_wonSlot);
    // Empty while the face has no prize table; onArrived() then adds no row and shows no tip.
    _prizeText = _face->prizeText(_wonSlot);
}

void ActivityWheelPopupPage::startAnimation() {
    _motion->start();
}

void ActivityWheelPopupPage::stopAnimation() {
    _motion->stop();
    // onArrived() clears the flag only for a motion that ran to its target, so a stopped one
    // clears it here.
    _spinning = false;
}

void ActivityWheelPopupPage::onArrived() {
    _spinning = false;
    if (_wonReward)
        _face->announceBigPrize(*_wonReward);
    // The spin won is added only after the blinking, so complete is left to extraSpinStep(): with
    // a count of 0, emitting it here would come while one more spin is still due.
    if (_wonReward == EXTRA_SPIN_REWARD) {
        _extraSpinMs = 0;
        _blinks = 0;
        FrameLoop::instance().animate.add({this, &ActivityWheelPopupPage::extraSpinStep});
    } else if (_count.value_or(0) <= 0) {
        complete.emit();
    }
    lookAsCount();
    // Kept apart, as _prizeText is cleared below while the share button can be pressed later.
    _sharedText = _prizeText;
    if (!_prizeText.isEmpty()) {
        _history->addRow(*_face, _wonSlot, _prizeText);
        _rulesTitle->setVisible(false);
        _rulesText->setVisible(false);
        Utils::showTopTip(wheelMessage("GOT_REWARD_MSG", _prizeText));
        _prizeText.clear();
        _lights->flash();
        SoundManager::playSound(Sounds::SlotWin);
    }
    _share->setVisible(true);
}

void ActivityWheelPopupPage::extraSpinStep(Duration elapsed) {
    _extraSpinMs += elapsed.count();
    if (_extraSpinMs < EXTRA_SPIN_WAIT)
        return;
    double phase = _extraSpinMs - EXTRA_SPIN_WAIT;
    if (phase > BLINK) {
        ++_blinks;
        // Carries the overshoot into the next period: at 2520 the phase is 520, so one blink is
        // counted and the clock goes back to 2020.
        _extraSpinMs = EXTRA_SPIN_WAIT + std::fmod(phase, BLINK);
        phase = _extraSpinMs - EXTRA_SPIN_WAIT;
    }
    _countLabel->setVisible(phase < BLINK_SHOWN);
    if (_blinks < BLINKS)
        return;
    FrameLoop::instance().animate.remove({this, &ActivityWheelPopupPage::extraSpinStep});
    // After a long frame the last phase may fall in the hidden part of a period, so the label is
    // shown for good here.
    _countLabel->setVisible(true);
    // A count of 0 becomes 1, and lookAsCount() then turns the price back into the Spin look.
    showCount(_count.value_or(0) + 1);
    lookAsCount();
    if (*_count <= 0)
        complete.emit();
}

// The turn button

void ActivityWheelPopupPage::lookAsCount() {
    setButtonLook(_count.value_or(0) > 0 ? ButtonLook::Spin : ButtonLook::Price);
}

void ActivityWheelPopupPage::setButtonLook(ButtonLook look) {
    // In the Price look the caption gives way to a transparent picture, since the price label is
    // drawn in its place.
    const QString caption =
        look == ButtonLook::Spin ? "act-wheel-turn-button-text-up" : "common-transparent-skin";
    _turnButton->setSkin(ButtonState::Up, "act-wheel-turn-button-up");
    _turnButton->setSkin(ButtonState::Down, "act-wheel-turn-button-down");
    _turnButton->setSkin(ButtonState::Disabled, "act-wheel-turn-button-disabled");
    // A spin under way, free or bought, shows the button's own word and not the price.
    _turnButton->setIcon(ButtonState::Disabled, "act-wheel-turn-button-text-disabled");
    // The Disabled look leaves the Up and Down icons as they were; the next Spin or Price look
    // sets them.
    if (look != ButtonLook::Disabled) {
        _turnButton->setIcon(ButtonState::Up, caption);
        _turnButton->setIcon(ButtonState::Down,
                             look == ButtonLook::Spin ? "act-wheel-turn-button-text-down" : caption);
    }
    _turnButton->setEnabled(look != ButtonLook::Disabled);
    // addWheel() calls this once before it makes the label.
    if (!_priceLabel)
        return;
    _priceLabel->setVisible(look == ButtonLook::Price);
    if (look != ButtonLook::Price)
        return;
    _priceLabel->setText(Localization::getText("ACTIVITY.ACT_WHEEL_TIME_REMAINING", Amount(_price)));
    _priceLabel->validate();
    _priceLabel->setPosition((_turnButton->actualWidth() - _priceLabel->actualWidth()) / 2,
                             (_turnButton->actualHeight() - _priceLabel->actualHeight()) / 2);
}

// The history

void ActivityWheelPopupPage::clearRewardHistory() {
    // A spin under way goes on, and its end shows as usual.
    if (!isInitialized())
        return;
    // The rules take the panel back until the next prize row. _wonSlot and _prizeText are left
    // alone, so a spin under way can still add its row.
    _rulesTitle->setVisible(true);
    _rulesText->setVisible(true);
    _share->putAway();
    _history->clear();
}

} // namespace cardora

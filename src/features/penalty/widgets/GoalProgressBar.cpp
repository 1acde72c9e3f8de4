/*
 * Draws goal progress as three segments that shrink towards their milestones and handles the
 * claiming of gifts. setTarget supplies the thresholds, setResult the states, and setVernierValue
 * moves the bar and can itself turn an open milestone into a reached one. setTarget writes the
 * plain numbers into all labels, so it has to come before setResult, whose texts replace them. A
 * tap goes through onTouch and claim to the server, and onClaimed updates the milestone from the
 * answer.
 */
#include "features/penalty/widgets/GoalProgressBar.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "ui/SlicedSkin.h"
#include "ui/widgets/LabelWithBackground.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TRACK_TOP = 24;
constexpr double TRACK_HEIGHT = 260;
constexpr double BALL_STEP = 92;
constexpr double BAND_HEIGHT = 32;
// A segment's height stands for what is still missing: 80 with the whole stretch ahead, 12 once
// the milestone is reached.
constexpr double FULL = 80;
constexpr double EMPTY = 12;
constexpr double SLICE_FIRST = 8;
constexpr double SLICE_MIDDLE = 4;
constexpr double LABEL_GAP = 8;
constexpr double GIFT_REST_X = 56;
constexpr double GIFT_TOP = 32;
constexpr double GIFT_SCALE = 0.5;
constexpr auto GIFT_SLIDE = 0.5s;
constexpr QPointF BALL_OFFSET{1, 1};
constexpr SlicedSkin LABEL_BACKGROUND{"football-progress-text-bg", {16, 14, 4, 4}};
constexpr int SUCCESS = 1;

/// Milestone 0 sits at the bottom of the bar.
struct Milestone {
    const char* bar;
    const char* ball;
    // The segment's top in design pixels, 16 below the milestone's bandTop. The top stays fixed,
    // so a shrinking segment loses its lower end.
    double barTop;
};
constexpr std::array<Milestone, GoalProgressBar::MILESTONES> MILESTONE_ART{{
    {"football-progress-green-bar", "football-progress-green-ball", 200},
    {"football-progress-blue-bar", "football-progress-blue-ball", 108},
    {"football-progress-yellow-bar", "football-progress-yellow-ball", 16},
}};

// Counts from the top of the bar, so milestones 0, 1 and 2 give 184, 92 and 0.
double bandTop(int milestone) {
    return BALL_STEP * (GoalProgressBar::MILESTONES - 1 - milestone);
}

} // namespace

GoalProgressBar::GoalProgressBar() = default;
GoalProgressBar::~GoalProgressBar() = default;

void GoalProgressBar::initialize() {
    const auto layer = add<Sprite>();
    layer->setTouchable(false);
    // Never added to the layer; it only supplies the width on which the track and the segments are
    // centred.
    const auto ballBackground = make<Image>("football-progress-ball-bg");
    const double width = ballBackground->width();
    const auto track =
        layer->add<ThreeSliceImage>("football-progress-bar-bg", SLICE_FIRST, SLICE_MIDDLE, Qt::Vertical);
    track->setHeight(layoutScale(TRACK_HEIGHT));
    track->setPosition((width - track->width()) / 2, layoutScale(TRACK_TOP));
    for (int i = 0; i < MILESTONES; ++i) {
        const auto back = layer->add<Image>("football-progress-ball-bg");
        back->setY(layoutScale(bandTop(i)));
    }
    for (int i = MILESTONES - 1; i >= 0; --i) {
        const Milestone& art = MILESTONE_ART[i];
        _progressBarV[i] = layer->add<ThreeSliceImage>(art.bar, SLICE_FIRST, SLICE_MIDDLE, Qt::Vertical);
        _progressBarV[i]->setPosition((width - _progressBarV[i]->width()) / 2, layoutScale(art.barTop));
        setSegmentHeight(i, FULL);
    }
    // A separate pass after the segments, so that every ball lies above all of them.
    for (int i = MILESTONES - 1; i >= 0; --i)
        layer->add<Image>(MILESTONE_ART[i].ball)
            ->setPosition(layoutScale(BALL_OFFSET + QPointF(0, bandTop(i))));

    for (int i = 0; i < MILESTONES; ++i) {
        _phaseLabelV[i] = add<LabelWithBackground>(textStyles().goalTargetTextLabelFmt);
        _phaseLabelV[i]->setBackground(LABEL_BACKGROUND.image());
        _phaseLabelV[i]->setText("0");
        _phaseLabelV[i]->setTouchable(false);
    }
    // Gifts come last and so slide over the labels. They stay touchable, while the layer and the
    // labels let touches pass.
    for (int i = 0; i < MILESTONES; ++i) {
        _giftIconV[i] = add<Image>("newer_reward_page_secondDay_Light");
        _giftIconV[i]->setScale(GIFT_SCALE);
        _giftIconV[i]->setPosition(layoutScale(GIFT_REST_X), layoutScale(GIFT_TOP + bandTop(i)));
        _giftIconV[i]->setVisible(false);
    }
    setSize(width, layoutScale(TRACK_TOP + TRACK_HEIGHT));
    touched.add({this, &GoalProgressBar::onTouch});
}

void GoalProgressBar::draw() {
    for (int i = 0; i < MILESTONES; ++i) {
        LabelWithBackground& label = *_phaseLabelV[i];
        label.validate();
        // Labels end 8 design pixels left of the bar, so one 40 wide starts at -48 at scale 1.
        // Each change of text must invalidate the layout to get here again.
        label.setPosition(-layoutScale(LABEL_GAP) - label.width(),
                          layoutScale(bandTop(i)) + (layoutScale(BAND_HEIGHT) - label.height()) / 2);
    }
}

void GoalProgressBar::setTarget(const std::array<int, MILESTONES>& targets) {
    // The labels exist only after initialize, so validate comes before their first use. The other
    // setters do the same.
    validate();
    _targetArr = targets;
    for (int i = 0; i < MILESTONES; ++i)
        _phaseLabelV[i]->setText(QString::number(targets[i]));
    invalidate(Invalid::Layout);
}

void GoalProgressBar::setResult(const std::array<int, MILESTONES>& states) {
    validate();
    _resultArr = states;
    for (int i = 0; i < MILESTONES; ++i) {
        if (states[i] == REACHED) {
            _phaseLabelV[i]->setText(Localization::getText("ACTIVITY.ACT_PENALTY_KICK_CAN_REWARD"));
            const Ref<Image>& gift = _giftIconV[i];
            gift->setVisible(true);
            // A slide still under way is dropped first, so that two tweens never pull at the same
            // x. A gift already in place is sent to where it stands.
            killTweensOf(gift);
            tween(gift, GIFT_SLIDE).x(-gift->width() - layoutScale(LABEL_GAP)).ease(Ease::Linear);
            setSegmentHeight(i, EMPTY);
        } else if (states[i] == CLAIMED) {
            setSegmentHeight(i, EMPTY);
            _phaseLabelV[i]->setText(Localization::getText("ACTIVITY.ACT_PENALTY_KICK_GOT_REWARD"));
        }
    }
    invalidate(Invalid::Layout);
}

void GoalProgressBar::setVernierValue(int value) {
    validate();
    _vernierValue = value;
    // Returning here also matters while the targets are still all 0: the search below would match
    // 0 with 0 and mark the first milestone as reached.
    if (value == 0)
        return setSegmentHeight(0, FULL);
    const auto reached = std::ranges::find_if(_targetArr, [value](int target) { return target >= value; });
    // Beyond the last target no segment is left to shrink, so only the stored value changes.
    if (reached == _targetArr.end())
        return;
    const int i = int(reached - _targetArr.begin());
    // For a later milestone the search ensures that the previous target is below value, so span is
    // at least 1. Only the first milestone can have a span of 0 or less, and the test keeps that
    // out of the division.
    const double span = i == 0 ? _targetArr[0] : _targetArr[i] - _targetArr[i - 1];
    if (span > 0)
        setSegmentHeight(i, EMPTY + (FULL - EMPTY) * (_targetArr[i] - value) / span);
    else
        setSegmentHeight(i, EMPTY);
    // Only landing exactly on an open milestone's target promotes it, so one already claimed is
    // not offered again.
    if (value == _targetArr[i] && _resultArr[i] == OPEN) {
        _resultArr[i] = REACHED;
        setResult(_resultArr);
    }
}

double GoalProgressBar::segmentHeight(int milestone) const {
    // Dividing by the scale of one design pixel undoes setSegmentHeight, and at throws for a
    // milestone out of range.
    return _progressBarV.at(milestone)->height() / layoutScale(1);
}

bool GoalProgressBar::isGiftShown(int milestone) const {
    return _giftIconV.at(milestone)->isVisible();
}

QString GoalProgressBar::labelText(int milestone) const {
    return _phaseLabelV.at(milestone)->text();
}

void GoalProgressBar::setSegmentHeight(int milestone, double designHeight) {
    _progressBarV[milestone]->setHeight(layoutScale(designHeight));
}

void GoalProgressBar::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK)
        return;
    for (int i = 0; i < MILESTONES; ++i) {
        const Ref<Image>& gift = _giftIconV[i];
        // Both the bounds and the touch are taken in the bar's own coordinates, where a gift that
        // has slid out has a negative x.
        if (gift->isVisible() && gift->boundsIn(*this).contains(touch.positionIn(*this)))
            return claim(i);
    }
}

void GoalProgressBar::claim(int milestone) {
    httpService().POST(
        {{"mod", "mobileCup"}, {"act", "stepReward"}, {"step", QString::number(milestone + 1)}},
        {this, &GoalProgressBar::onClaimed});
}

void GoalProgressBar::onClaimed(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.isObject() || !reply["ret"].number() || reply["ret"].toInt(0) != SUCCESS ||
        !reply["text"].exists())
        return;
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("COMMON.GET_REWARD", reply["text"].toString()),
                      .confirm = Localization::getText("COMMON.CONFIRM")});
    // The dialog is already open by now, so a reply without a usable step still announces the
    // reward but leaves the bar alone.
    const int step = reply["step"].toInt(0);
    if (!reply["step"].number() || step < 1 || step > MILESTONES)
        return;
    const int i = step - 1;
    _resultArr[i] = CLAIMED;
    _phaseLabelV[i]->setText(Localization::getText("ACTIVITY.ACT_PENALTY_KICK_GOT_REWARD"));
    // The slide is stopped before the gift goes back to its resting x; a running tween would carry
    // it off again.
    killTweensOf(_giftIconV[i]);
    _giftIconV[i]->setVisible(false);
    _giftIconV[i]->setX(layoutScale(GIFT_REST_X));
    invalidate(Invalid::Layout);
}

} // namespace cardora

/*
 * Builds one reward bubble from pictures and labels, lets it float and plays its burst. setData()
 * must come before initialize(), which picks pictures and texts from the entry. From then on a
 * frame listener moves the bubble's picture, while onTouch() makes a dark bubble shake, or bursts
 * a lit one and reports it by an event. The burst runs on timers and tweens: sparkles fly while
 * the picture fades, then the icon drops away. _bubble is null before initialize() and again after
 * the fade, and the frame and touch code return early on that.
 */
#include "features/rewards/daily/NewLoginRewardBubble.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/LoginTime.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <array>
#include <numbers>

namespace cardora {

namespace {

constexpr int HANDS_PLAYED = 2;
constexpr double SMALL_SCALE = 0.85;
constexpr double PRESSED_GROWTH = 0.04;
/// The icon of a small bubble sits this far right of the middle, in design pixels.
constexpr double ICON_SHIFT = 6;
constexpr double TITLE_GAP = 4;
// In pixels a frame. Each bubble draws its own step between 0.15 and 0.2, so that the bubbles of a
// row do not float in unison.
constexpr double SLOWEST_FLOAT = 0.15;
constexpr double FLOAT_RANGE = 0.05;
constexpr double FLOAT_SPAN = 10;
constexpr double SHAKE_STEP = 1.5;
constexpr double SHAKE_SPAN = 15;
// Counted in reversals: 4 of them make two swings out and back.
constexpr int SHAKES = 4;

constexpr auto BURST_DELAY = 150ms;
constexpr auto BURST_FADE = 100ms;
constexpr double BURST_SHRINK = 0.02;
constexpr auto ICON_DROP = 800ms;
constexpr double ICON_DROP_BELOW = 100;
constexpr double ICON_DROP_ALPHA = 0.5;

constexpr int SPARE_SPARKLES = 100;
constexpr int SPARKLES = 30;
// Charged for each frame on top of its real time, so that launching ends after a few frames even
// at a high frame rate.
constexpr double SPARKLE_TIME_PER_FRAME = 0.1;
constexpr double FARTHEST_SPARKLE_STEP = 6;
constexpr double SMALLEST_SPARKLE = 0.05;
constexpr double LARGEST_SPARKLE = 0.25;
constexpr auto SPARKLE_LIFE = 200ms;
constexpr auto SPARKLES_LINGER = 500ms;

struct Kind {
    const char* litIcon;
    const char* darkIcon;
    const char* title;
};
// Indexed by the entry's id, so the order has to follow the kinds listed in LoginRewardEntry. The
// first two use their lit picture for the dark state as well.
constexpr std::array<Kind, 5> KINDS{{
    {"login_reward_page_rili_light", "login_reward_page_rili_light",
     "LOGIN.LOGIN_OUT_POPUP_LOGIN_REWARD_LABEL"},
    {"login_reward_page_facebook_light", "login_reward_page_facebook_light", "COMMON.FACEBOOK_LOGIN"},
    {"login_reward_page_poker_light", "login_reward_page_poker_dark",
     "ACTIVITY.ACT_DAILY_PLAY_CARD_BUTTON_TITLE"},
    {"login_reward_page_vip_light", "login_reward_page_vip_dark", "ACTIVITY.ACT_DAILY_LOGIN_VIP_REWARD"},
    {"login_reward_page_invate_light", "login_reward_page_invite_dark", "FRIEND.TAB_INVITE"},
}};

double between(double low, double high) {
    return low + (high - low) * Random::shared().unit();
}

} // namespace

NewLoginRewardBubble::NewLoginRewardBubble()
    : _floatStep(between(SLOWEST_FLOAT, SLOWEST_FLOAT + FLOAT_RANGE)), _shakeStep(SHAKE_STEP),
      _pool(&make<VirtureBubble>, SPARE_SPARKLES) {
    touched.add({this, &NewLoginRewardBubble::onTouch});
}

NewLoginRewardBubble::~NewLoginRewardBubble() = default;

void NewLoginRewardBubble::setData(const Ref<LoginRewardEntry>& data) {
    _data = data;
    // A dark bubble counts as triggered from the start, since there is nothing to collect from it.
    _isBubbleTriggered = !isLit();
    invalidate();
}

bool NewLoginRewardBubble::isLit() const {
    return _data->isCollectable();
}

double NewLoginRewardBubble::baseScale() const {
    return kind() == HANDS_PLAYED ? 1 : SMALL_SCALE;
}

void NewLoginRewardBubble::initialize() {
    const bool lit = isLit();
    _bubble = add<Image>(lit ? "login_reward_page_bubble_light" : "login_reward_page_bubble_dark");
    // With the pivot in the middle, the bubble stays centred when it grows under a press or
    // shrinks in the burst.
    _bubble->centerPivot();
    _bubble->setScale(baseScale());
    const double side = _bubble->width();
    _bubble->setPosition(side / 2, side / 2);

    _iconGroup = add<Sprite>();
    _iconGroup->setTouchable(false);
    // An id outside 0 to 4, such as the -1 of an entry without one, gets a bubble with no icon and
    // an empty title.
    const bool knownKind = kind() >= 0 && kind() < int(KINDS.size());
    if (knownKind) {
        const Kind& look = KINDS[kind()];
        const auto icon = _iconGroup->add<Image>(lit ? look.litIcon : look.darkIcon);
        icon->setScale(baseScale());
        const double shift = kind() == HANDS_PLAYED ? 0 : layoutScale(ICON_SHIFT);
        icon->centerAt({side / 2 + shift, side / 2});
        const QString& days = _data->days;
        if (!days.isEmpty() && days != "0") {
            const auto label = _iconGroup->add<Label>(days, textStyles().newLoginRewardDaysFmt);
            label->centerAt(icon->bounds().center());
        }
    }

    const auto& styles = textStyles();
    _title = add<Label>(knownKind ? Localization::getText(KINDS[kind()].title) : QString(),
                        styles.newLoginRewardTitleFmt);
    _title->setPosition(layoutCenter(0, side, _title->width()), side + layoutScale(TITLE_GAP));
    _reward = lit ? add<Label>("+" + Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                                   Amount::of(_data->chips).text(),
                               styles.newLoginRewardChipsSmallFmt)
                  : add<Label>(Localization::getText("ACTIVITY.ACT_LOGIN_REWARD_PC_HAVE_TO_RECEVE"),
                               styles.newLoginRewardTitleFmt);
    _reward->setPosition(layoutCenter(0, side, _reward->width()), _title->bounds().bottom());
    // The page turns the labels on once its row has risen.
    setLabelVisible(false);

    _sparkleLayer = add<ImageBatch>();
    // The sparkles are the bubble's picture at a quarter of its size at most: a copy of that size spares
    // scaling the whole picture down for each of them in every frame of the burst.
    const Ref<Texture> bubblePicture = assets().getTexture("login_reward_page_bubble_light");
    const QSize sparkleSize = (bubblePicture->size() * LARGEST_SPARKLE).toSize().expandedTo({1, 1});
    _sparklePicture = make<Image>(Texture::fromImage(bubblePicture->pixels(sparkleSize)));
    _sparklePicture->centerPivot();
    // The width is the bubble's side, from which launchSparkle() takes the radius of its circle.
    setSize(side, _reward->bounds().bottom());

    FrameLoop::instance().enterFrame.add({this, &NewLoginRewardBubble::floatAndShake});
    // The frame loop runs on without the bubble, so the listener is taken off when the bubble
    // leaves the stage.
    removedFromStage.add(
        {this, [this] {
             FrameLoop::instance().enterFrame.remove({this, &NewLoginRewardBubble::floatAndShake});
         }});
}

void NewLoginRewardBubble::setLabelVisible(bool value) {
    _title->setVisible(value);
    _reward->setVisible(value);
}

void NewLoginRewardBubble::floatAndShake() {
    if (!_bubble)
        return;
    // Only the bubble's picture moves; the icon and the labels stand still.
    _bubble->setY(_bubble->y() + _floatStep);
    _floatOffset += _floatStep;
    // The step turns round once the offset has passed 0 or 10 pixels: at 0.2 a frame, about every
    // 50 frames.
    if (_floatOffset > FLOAT_SPAN || _floatOffset < 0)
        _floatStep = -_floatStep;

    if (_shakesLeft <= 0)
        return;
    _bubble->setX(_bubble->x() + _shakeStep);
    _shakeOffset += _shakeStep;
    // From 0 the offset climbs by 1.5 a frame to 16.5 and turns, then falls to -1.5 and turns
    // again. After the fourth turn the picture rests 1.5 pixels left of where it began, and the
    // next shake sets off to the right from there.
    if (_shakeOffset > SHAKE_SPAN || _shakeOffset < 0) {
        _shakeStep = -_shakeStep;
        --_shakesLeft;
    }
}

void NewLoginRewardBubble::onTouch(const Touch& touch) {
    if (!_bubble)
        return;
    const auto result = _touch.check(touch, *this);
    if (result == TouchHelper::TOUCH_BEGIN)
        return _bubble->setScale(baseScale() + PRESSED_GROWTH);
    if (result == TouchHelper::TOUCH_END)
        return _bubble->setScale(baseScale());
    if (result != TouchHelper::CLICK)
        return;
    if (!isLit()) {
        // A tap during a shake starts the count afresh from wherever the picture is.
        _shakesLeft = SHAKES;
        return;
    }
    if (_isBubbleTriggered)
        return;
    startBubbleUpAction();
    context().dispatchEventWith(CommandEventNames::LOGIN_POP_UP_BUBBLE_TRIGGERED, _data);
}

void NewLoginRewardBubble::startBubbleUpAction() {
    if (!isLit() || !_bubble || _isSparkling)
        return;
    // Set at once, whereas _isSparkling waits for BURST_DELAY: a second tap in between is turned
    // away by this flag in onTouch().
    _isBubbleTriggered = true;
    _sparkleStart = delayedCall(BURST_DELAY, {this, &NewLoginRewardBubble::startSparkles});
    tween(_bubble.get(), BURST_FADE)
        .delay(BURST_DELAY)
        .alpha(0)
        .scale(_bubble->scaleX() - BURST_SHRINK)
        .then({this, &NewLoginRewardBubble::dropIcon});
}

void NewLoginRewardBubble::dropIcon() {
    // With _bubble empty, floatAndShake(), onTouch() and startBubbleUpAction() do nothing from
    // here on.
    std::exchange(_bubble, nullptr)->removeFromParent();
    setLabelVisible(false);
    // The target is in the bubble's own coordinates, so the icon ends more than a stage height
    // below the bubble's top.
    tween(_iconGroup.get(), ICON_DROP)
        .y(stageHeight() + layoutScale(ICON_DROP_BELOW))
        .alpha(ICON_DROP_ALPHA)
        .ease(Ease::BackIn)
        .then({this, [this] { _iconGroup->removeFromParent(); }});
}

void NewLoginRewardBubble::startSparkles() {
    _isSparkling = true;
    _sparkleBudget = 1;
    FrameLoop::instance().animate.add({this, &NewLoginRewardBubble::sparkle});
    SoundManager::playSound(Sounds::BubbleBreak);
}

void NewLoginRewardBubble::sparkle(Duration elapsed) {
    // At 60 frames a second each frame costs about 0.117, so the budget of 1 lasts for eight
    // launching frames. In each of them the loop below fills the list up to 30.
    if (_sparkleBudget > 0)
        _sparkleBudget -= Seconds(elapsed).count() + SPARKLE_TIME_PER_FRAME;
    while (int(_sparkles.size()) < SPARKLES && _sparkleBudget > 0)
        launchSparkle();

    _sparkleLayer->reset();
    for (const auto& spark : _sparkles) {
        _sparklePicture->setPosition(spark->x, spark->y);
        // The picture already has a quarter of the bubble's size, so a spark of scale 0.25 is
        // drawn at 1 and one of 0.05 at 0.2.
        _sparklePicture->setScale(spark->scale / LARGEST_SPARKLE);
        _sparkleLayer->addImage(*_sparklePicture);
    }
    // The loop above fills the list while the budget lasts, so an empty list means that the last
    // spark is gone. The pending check keeps later frames from setting the timer again and putting
    // off the end.
    if (_sparkles.empty() && !_sparkleEnd.isPending())
        _sparkleEnd = delayedCall(SPARKLES_LINGER, {this, &NewLoginRewardBubble::stopSparkles});
}

void NewLoginRewardBubble::launchSparkle() {
    const auto spark = _pool.retrive();
    const double radius = width() / 2;
    const QPointF middle{radius, radius};
    spark->x = width() * Random::shared().unit();
    const double across = std::clamp((spark->x - middle.x()) / radius, -1.0, 1.0);
    // Puts the spark on the bubble's rim: with a radius of 50 and x at 80, across is 0.6 and rise
    // 40, so y is 10 or 90. The clamp above keeps the root's argument from falling below 0.
    const double rise = radius * std::sqrt(1 - across * across);
    const bool upper = Random::shared().unit() < 0.5;
    spark->y = middle.y() + (upper ? -rise : rise);
    // The signs point away from the middle, so the sparks fly outwards, by up to 6 pixels an
    // update each way.
    spark->offX = FARTHEST_SPARKLE_STEP * Random::shared().unit() * (spark->x < middle.x() ? -1 : 1);
    spark->offY = FARTHEST_SPARKLE_STEP * Random::shared().unit() * (upper ? -1 : 1);
    spark->scale = between(SMALLEST_SPARKLE, LARGEST_SPARKLE);
    _sparkles.push_back(spark);
    tween(spark.get(), SPARKLE_LIFE)
        .field(spark->scale, SMALLEST_SPARKLE)
        .onUpdate({this,
                   [spark] {
                       spark->x += spark->offX;
                       spark->y += spark->offY;
                   }})
        .then({this, [this, spark] { retireSparkle(spark); }});
}

void NewLoginRewardBubble::retireSparkle(const Ref<VirtureBubble>& spark) {
    // A spark goes back to the pool without tweens, or its old flight could move it after it is
    // launched again.
    killTweensOf(spark.get());
    std::erase(_sparkles, spark);
    _pool.recycle(spark);
}

void NewLoginRewardBubble::stopSparkles() {
    FrameLoop::instance().animate.remove({this, &NewLoginRewardBubble::sparkle});
    _sparkleLayer->reset();
}

int NewLoginRewardBubble::sparklesShown() const {
    // The layer is null until initialize() has run.
    return _sparkleLayer ? _sparkleLayer->numImages() : 0;
}

} // namespace cardora

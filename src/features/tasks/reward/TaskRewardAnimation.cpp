/*
 * Opens a banner across the middle of the stage and then rains chips onto its centre line. `show`
 * starts the burst, `opening` unrolls the banner, and `bannerOpened` lets the launching begin and
 * schedules the sound. Each chip is a pooled record whose height a tween drives down to
 * `landingLine`, where it is retired, and `stampParticles` draws the records at their current
 * places. The banner's clip rectangle is shared state: it gives the band's area until the banner
 * has opened, and is then dropped.
 */
#include "features/tasks/reward/TaskRewardAnimation.h"

#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr int DEFAULT_CHIPS = 40;
constexpr int SPARE_RECORDS = 100;
constexpr int PICTURES = 6;
/// The pictures from this number on are the near chips, which fall faster.
constexpr int FIRST_NEAR_PICTURE = 4;
constexpr auto OPENING = 400ms;
constexpr auto SOUND_DELAY = 100ms;

/// Across one and a half widths, folded back by three quarters: the middle half gets two thirds of the chips.
constexpr double SPREAD_WIDTHS = 1.5;
constexpr double FOLD_WIDTHS = 0.75;
/// How far above the top edge a chip may start, in screen heights.
constexpr double HIGHEST_START = 0.3;

struct Fall {
    double shortest;
    double range;
};
constexpr Fall FAR_FALL{0.8, 0.4};
constexpr Fall NEAR_FALL{0.5, 0.2};

} // namespace

TaskRewardAnimation::TaskRewardAnimation()
    : PooledParticleBurst(numberedPictures("newer-gift-bag-chip", PICTURES), SPARE_RECORDS),
      _banner(make<Sprite>()), _chipCount(DEFAULT_CHIPS) {
    addChildAt(_banner, 0);
    const auto band = _banner->add<Image>("act-task-reward-chip-icon-recycle");
    band->setWidth(stageWidth());
    band->setY(layoutCenter(0, stageHeight(), band->height()));
    _label = _banner->add<Label>(QString(), textStyles().drawRewardMessageLabelFmt);
    // Besides clipping, this rectangle is where `setMessage` and `opening` read the band's area,
    // so it must be set before either runs.
    _banner->setClipRect(band->bounds());
    _banner->setVisible(false);
}

TaskRewardAnimation::~TaskRewardAnimation() = default;

void TaskRewardAnimation::setMessage(const QString& message) {
    _message = message;
    _label->setText(message);
    // Reads the clip rectangle without a check, so the message has to be set before `bannerOpened`
    // clears it.
    const QRectF band = *_banner->clipRect();
    _label->setPosition(layoutCenter(band.left(), band.width(), _label->width()),
                        layoutCenter(band.top(), band.height(), _label->height()));
}

void TaskRewardAnimation::show(int chipsnum) {
    if (_isShown)
        return;
    _isShown = true;
    // Zero keeps the count already there, which starts at 40.
    if (chipsnum != 0)
        _chipCount = chipsnum;
    start({});
}

double TaskRewardAnimation::landingLine() const {
    // The clip rectangle opens evenly from its middle, so its centre stays put throughout; once it
    // is gone the banner's own bounds stand in.
    return _banner->clipRect().value_or(_banner->bounds()).center().y();
}

bool TaskRewardAnimation::isBannerShown() const {
    return _banner->isVisible();
}

void TaskRewardAnimation::opening() {
    const QRectF open = *_banner->clipRect();
    // The full area is kept in `open`, and the clip shrinks to a line of no height at its centre,
    // from which the tween grows it back up and down.
    _banner->setClipRect(QRectF(open.left(), open.center().y(), open.width(), 0));
    tween(_banner.get(), OPENING)
        .clipRect(open)
        .ease(Ease::Linear)
        .onStart({this, [this] { _banner->setVisible(!_message.isEmpty()); }})
        .then({this, &TaskRewardAnimation::bannerOpened});
}

void TaskRewardAnimation::bannerOpened() {
    _banner->setClipRect(std::nullopt);
    beginSteps();
    _sound = delayedCall(SOUND_DELAY, {this, [] { SoundManager::playSound(Sounds::ChipDropping); }});
}

void TaskRewardAnimation::launch() {
    const double width = stageWidth();
    const auto chip = takeParticle();
    chip->x = SPREAD_WIDTHS * width * Random::shared().unit();
    // On a stage 1000 wide the draw runs to 1500. A draw of 1200 becomes 450, and all folded draws
    // land between 250 and 750, on top of those drawn there directly.
    if (chip->x > width)
        chip->x -= FOLD_WIDTHS * width;
    chip->y = -HIGHEST_START * stageHeight() * Random::shared().unit();
    chip->id = Random::shared().below(PICTURES);

    // Pictures 4 and 5 fall fast, 0 to 3 slowly.
    const Fall fall = chip->id >= FIRST_NEAR_PICTURE ? NEAR_FALL : FAR_FALL;
    const auto time = Seconds(fall.shortest + fall.range * Random::shared().unit());
    // The tween writes straight into the record's `y`, and the callback holds the record until it
    // is retired.
    tween(chip.get(), std::chrono::duration_cast<Duration>(time))
        .field(chip->y, landingLine())
        .ease(Ease::Linear)
        .then({this, [this, chip] { retire(chip); }});
}

void TaskRewardAnimation::stampParticles() {
    for (const auto& chip : particles())
        stamp(chip->id, {chip->x, chip->y}, 1, 0);
}

void TaskRewardAnimation::ending() {
    // Stops an opening that is still running and a sound that is still waiting, so neither acts
    // after the end.
    killTweensOf(_banner.get());
    _sound.cancel();
}

} // namespace cardora

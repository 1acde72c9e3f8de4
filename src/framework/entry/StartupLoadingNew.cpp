/*
 * Shows a percentage that eases towards the last reported progress. `tweenProgress` only sets the
 * target; the frame listener moves the shown value, updates the text and pulses the loading label.
 * `completed` is emitted when the shown value, not the reported one, reaches 1.
 */
#include "framework/entry/StartupLoadingNew.h"

#include "framework/RuntimeInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr char BACKGROUND[] = "startup/background.png";
constexpr char FONTS[] = "Helvetica Neue, Helvetica, Roboto, Arial, _sans";
constexpr double FONT_SIZE = 20;
constexpr double LABEL_WIDTH = 100;

// The labels stand around this fraction of the screen's height.
constexpr double LABELS_AT = 0.65;
constexpr double PROGRESS_LABEL_OFFSET = -8;
constexpr double LOADING_LABEL_OFFSET = 20;

// In seconds: the easing's time constants for a target of 0 and of 1, and the longest a full run may take.
constexpr double MIN_DELAY_TIME = 0.4;
constexpr double MAX_DELAY_TIME = 1.2;
constexpr double EXPECT_TOTAL_TIME = 5;

constexpr double PULSE_STEP = 0.01;
constexpr double PULSE_FAINTEST = 0.5;

} // namespace

StartupLoadingNew::StartupLoadingNew() {
    setTouchable(false);
    addBackground();
    _progressLabel = addLabel({}, PROGRESS_LABEL_OFFSET);
    _loadingLabel = addLabel("Loading...", LOADING_LABEL_OFFSET);
    FrameLoop::instance().enterFrame.add({this, &StartupLoadingNew::onEnterFrame});
}

void StartupLoadingNew::tweenProgress(double value) {
    // `std::clamp` would let a NaN through, and it would then spoil the comparisons made on each
    // frame.
    if (!std::isnan(value))
        _expectProgress = std::clamp(value, 0.0, 1.0);
}

void StartupLoadingNew::addBackground() {
    const QSizeF screen = runtimeInfo().stageSize();
    // The black area is added first and remains as the background when there is no picture.
    add<Quad>(screen, BLACK);
    if (const auto file = Files::locate(BACKGROUND)) {
        const auto picture = make<Texture>(BACKGROUND, *file, screen);
        picture->decodeAhead();
        add<Image>(picture);
    }
}

Ref<Label> StartupLoadingNew::addLabel(const QString& text, double offsetY) {
    const TextFormat format{.font = FONTS, .size = layoutScale(FONT_SIZE), .align = TextAlign::Center};
    const double width = layoutScale(LABEL_WIDTH);
    const auto label = add<Label>(text, format);
    label->setRendererFactory(&textFieldTextRenderFactory);
    label->setWidth(width);
    // On a 720 pixel high stage with a scale of 1 the labels stand at 468 - 8 = 460 and 468 + 20 =
    // 488.
    label->setPosition(layoutCenter(0, stageWidth(), width),
                       stageHeight() * LABELS_AT + layoutScale(offsetY));
    return label;
}

void StartupLoadingNew::onEnterFrame() {
    // A target below the shown value is ignored, so the bar never runs backwards. Both labels rest
    // while there is nothing to catch up with.
    if (_progress >= _expectProgress)
        return;
    const double delay = std::lerp(MIN_DELAY_TIME, MAX_DELAY_TIME, _expectProgress);
    // The speed is proportional to the distance left, but at least 0.2 per second, so that the end
    // is reached and not merely approached. From 0 to a target of 1 it begins at 1 / 1.2 = 0.83
    // per second, and the minimum takes over once less than 0.24 is left.
    const double perSecond = std::max((_expectProgress - _progress) / delay, 1 / EXPECT_TOTAL_TIME);
    // The cap makes the value land exactly on the target, which the comparison with 1 below relies
    // on.
    _progress = std::min(_progress + perSecond / FrameLoop::instance().frameRate(), _expectProgress);
    _progressLabel->setText(QString::number(std::lround(_progress * 100)) + '%');
    pulseLoadingLabel();
    // Happens once, as the next frame returns early. It stays the last step because the listener
    // in `PlatformEntryBase` disposes of this screen.
    if (_progress == 1)
        completed.emit();
}

// Turns round at either end of the range from 0.5 to 1; at 0.01 a frame, one way takes about 50
// frames.
void StartupLoadingNew::pulseLoadingLabel() {
    const double alpha = _loadingLabel->alpha() + (_isBrightening ? PULSE_STEP : -PULSE_STEP);
    if (alpha >= 1 || alpha <= PULSE_FAINTEST)
        _isBrightening = alpha <= PULSE_FAINTEST;
    _loadingLabel->setAlpha(std::max(alpha, PULSE_FAINTEST));
}

} // namespace cardora

/*
 * Builds a fan of five cards once, in the constructor, and keeps a caption under it. The caption's
 * text is held as a string apart from its label, so it can be set before initialize makes the
 * label. A new text invalidates the control, and draw then places the label afresh for its width.
 */
#include "features/minigames/lotto/PokersGroup.h"

#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <numbers>

namespace cardora {

namespace {

/// Each card turns about this point of its own, in design pixels.
constexpr QPointF CARD_PIVOT{40, 54};
constexpr double FIRST_X = 40;
constexpr double STEP_X = 24;
/// The outer cards sit lower than the three middle ones.
constexpr double OUTER_Y = 60;
constexpr double INNER_Y = 54;
constexpr double TURN_DEGREES = 10;
constexpr double FAN_SCALE = 0.65;
constexpr double CAPTION_WIDTH = 200;
constexpr double CAPTION_SHIFT = 12;

} // namespace

PokersGroup::PokersGroup(const std::array<Card, COUNT>& cards) {
    _fan = add<Sprite>();
    for (int i = 0; i < COUNT; ++i) {
        const auto card = _fan->add<PokerCard>(cards[i]);
        card->setPivot(layoutScale(CARD_PIVOT));
        const bool isOuter = i == 0 || i == COUNT - 1;
        // Neighbouring cards stand 24 units apart, at x 40, 64, 88, 112 and 136.
        card->setPosition(layoutScale(QPointF(FIRST_X + STEP_X * i, isOuter ? OUTER_Y : INNER_Y)));
        // The middle card, index 2, stands upright; the angles run -20, -10, 0, 10 and 20 degrees,
        // turned into radians here.
        card->setRotation((i - 2) * TURN_DEGREES * std::numbers::pi / 180);
    }
    _fan->setScale(FAN_SCALE);
    setTouchable(false);
}

void PokersGroup::initialize() {
    Control::initialize();
    _caption = add<Label>(_captionText, textStyles().lottoNormalTextFmt);
    _caption->wrapAt(layoutScale(CAPTION_WIDTH));
}

void PokersGroup::setDistributionScale(const QString& handName, int share) {
    _captionText = Localization::getText("LOTTO.REWARD_TYPE_POT", handName, QString::number(share));
    // Before initialize there is no label yet; the kept text reaches it when it is made.
    if (_caption)
        _caption->setText(_captionText);
    invalidate();
}

QString PokersGroup::caption() const {
    return _captionText;
}

void PokersGroup::draw() {
    Control::draw();
    const QRectF fan = _fan->bounds();
    _caption->setPosition(fan.center().x() - _caption->width() / 2 - layoutScale(CAPTION_SHIFT),
                          fan.bottom());
}

} // namespace cardora

/*
 * Centres an amount on a chip plate, whose picture sets the size of the label.
 */
#include "features/tabletop/chips/BetInZone.h"

#include "framework/Layout.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {
constexpr double TEXT_SIZE = 22;
constexpr QRgb BET_COLOR = 0xC5C5C5;
constexpr QRgb POT_COLOR = 0xFFCC00;
} // namespace

TextFormat BetInZone::whiteChipBitmapFontTextFormat() {
    return TextFormat::bitmap(NUMBER_FONT, layoutScale(TEXT_SIZE), BET_COLOR, TextAlign::Center);
}

TextFormat BetInZone::yellowChipBitmapFontTextFormat() {
    // Starts from the bet format, so a change of font or size there reaches the pots too.
    return whiteChipBitmapFontTextFormat().withColor(POT_COLOR);
}

BetInZone::BetInZone(const TextFormat& format) {
    setTouchable(false);
    const auto background = add<Image>("room-bet-chip-bg");
    _label = add<Label>("$0", format);
    // Centring works against the plate only because the label takes its size.
    _label->setSize(background->size());
    _label->setVerticalAlign(Align::Center);
    // A text wider than the plate is kept whole.
    _label->setTruncates(false);
}

void BetInZone::setChipLabel(qint64 value) {
    setText(Formatter::formatBigNumber(value, false));
}

void BetInZone::setText(const QString& text) {
    _label->setText(text);
}

} // namespace cardora

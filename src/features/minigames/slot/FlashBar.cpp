/*
 * Shows one line of text on a bar, and swaps the bar between a dark and a light picture on a timer
 * while a win is flashing. The jackpot, the win and the lucky cards all go through showText, so
 * the latest call replaces what stood there. The text is kept as a string that draw writes into
 * the label, so it can be set before the label exists.
 */
#include "features/minigames/slot/FlashBar.h"

#include "domain/Amount.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <QHash>

namespace cardora {

namespace {

constexpr auto FLASH_STEP = 100ms;

/// The jackpot is a glance, written short; a win is what the player was paid, written whole.
[[nodiscard]] QString amount(double chips, bool isPaid) {
    const QString figure = isPaid ? Amount::of(chips).text() : Formatter::formatBigNumber(chips);
    return Localization::getText("COMMON.CURRENCY_LABEL") + figure;
}

} // namespace

FlashBar::FlashBar() : _interval(FLASH_STEP) {
    setTouchable(false);
    _interval.ticked.add({this, &FlashBar::swapLight});
}

void FlashBar::initialize() {
    _bar = add<Image>("slot-flash-dark");
    _label = add<Label>(_text, textStyles().roomSlotWinTextFormat);
    setSize(_bar->size());
}

void FlashBar::draw() {
    Control::draw();
    _label->setText(_text);
    _label->centerAt(_bar->bounds().center());
}

QString FlashBar::text() const {
    return _text;
}

void FlashBar::showText(const QString& text) {
    _text = text;
    invalidate();
}

void FlashBar::setJackpot(double jackpot) {
    _jackpot = jackpot;
    showText(Localization::getText("ROOM.JACKPOT", amount(jackpot, false)));
}

void FlashBar::startFlash(double win) {
    _interval.start();
    _running = true;
    showText(Localization::getText("ROOM.SLOT_WIN_TIP", amount(win, true)));
}

void FlashBar::stopFlash() {
    _interval.stop();
    _running = false;
    // Back to dark, so the next flash begins with the light picture. The win's text stays until
    // another one is set.
    _isLight = false;
    if (_bar)
        _bar->setPicture("slot-flash-dark");
}

void FlashBar::swapLight() {
    _isLight = !_isLight;
    // A flash may start before the bar exists, so validate comes first.
    validate();
    _bar->setPicture(_isLight ? "slot-flash-light" : "slot-flash-dark");
}

QString FlashBar::luckyText(const QStringList& cards) {
    static const QHash<QString, QString> faces{{"a", "10"}, {"b", "J"}, {"c", "Q"}, {"d", "K"}, {"e", "A"}};
    QStringList names;
    for (const QString& card : cards)
        names.append(faces.value(card, card));
    return names.join(", ");
}

void FlashBar::setLucky(const std::optional<QStringList>& cards) {
    // An empty list also replaces the kept text, leaving nothing to show again later.
    if (cards)
        _luckyPoker = luckyText(*cards);
    if (!_luckyPoker.isEmpty())
        showText(Localization::getText("ROOM.SLOT_LUCKY_POKER", _luckyPoker));
}

} // namespace cardora

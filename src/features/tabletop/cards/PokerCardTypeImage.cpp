/*
 * Builds a picture of one hand rank from a localized name and a fixed example hand. initialize()
 * creates the label and cards and reports a size; draw() places them, so it relies on initialize()
 * having run. Both read the static card size, which is set when a card is made.
 */
#include "features/tabletop/cards/PokerCardTypeImage.h"

#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double NAME_WIDTH = 140;
constexpr double NAME_GAP = 8;

/// The example hands, left to right, royal flush first.
constexpr std::array<std::array<Card, 5>, 10> EXAMPLES{{
    {782, 781, 780, 779, 778},
    {781, 780, 779, 778, 777},
    {782, 270, 1038, 526, 1037},
    {782, 270, 1038, 525, 1037},
    {781, 780, 778, 777, 776},
    {782, 269, 1036, 267, 1034},
    {782, 270, 1038, 781, 1036},
    {782, 270, 1037, 525, 780},
    {782, 270, 1037, 524, 267},
    {782, 525, 268, 1035, 777},
}};

/// The title of the rank's section on the first help page.
QString rankName(int cardtype) {
    const auto sections = Localization::getXml("SETTING.HELP_CONTENT").child("page").children("section");
    // The sections must stand in rank order; a missing one gives an empty name. Needs a cardtype
    // of at least 1, which the constructor's clamp ensures.
    return cardtype <= std::ssize(sections) ? sections[cardtype - 1].child("title").text() : QString();
}

} // namespace

PokerCardTypeImage::PokerCardTypeImage(int cardtype, double scax, double scay, int padding)
    : _cardtype(std::clamp(cardtype, ROYAL_FLUSH, HIGH_CARD)), _scax(scax), _scay(scay), _padding(padding) {}

void PokerCardTypeImage::initialize() {
    setTouchable(false);
    _cardContainer = add<Sprite>();
    // The clamp keeps this in bounds: 0 becomes 1 and 12 becomes 10.
    const auto& example = EXAMPLES[_cardtype - 1];
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        _cards[index] = _cardContainer->add<PokerCard>(example[index]);
        _cards[index]->setScaleX(_scax);
        _cards[index]->setScaleY(_scay);
    }

    _nameLabel = add<Label>(rankName(_cardtype), textStyles().tutoriaPokerOrderTextFmt);
    _nameLabel->wrapAt(layoutScale(NAME_WIDTH));

    const QSizeF card(PokerCard::CARD_WIDTH * _scax, PokerCard::CARD_HEIGHT * _scay);
    // By default 140 + 8 + 4 * 18 = 220 design pixels plus one card's width, as the cards overlap
    // and only the last needs its full width.
    setMeasuredSize({layoutScale(NAME_WIDTH + NAME_GAP + 4 * _padding) + card.width(), card.height()});
}

void PokerCardTypeImage::draw() {
    const double cardHeight = PokerCard::CARD_HEIGHT * _scay;
    _nameLabel->setPosition(0, (cardHeight - _nameLabel->height()) / 2);
    // Measured from the label's own width, not from NAME_WIDTH.
    for (std::size_t index = 0; index < _cards.size(); ++index)
        _cards[index]->setX(_nameLabel->width() + layoutScale(NAME_GAP + double(index) * _padding));
}

} // namespace cardora

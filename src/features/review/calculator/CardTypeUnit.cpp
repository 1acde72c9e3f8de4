/*
 * Builds one row of sample cards, a name bar and a probability column, and restyles it on demand.
 * The setters store a value or flag and invalidate; draw then rewrites the percentage or the
 * highlight, so they can be called before initialize has made the children. The two style sets are
 * shared by the rows, and init has to fill them before a row initializes.
 */
#include "features/review/calculator/CardTypeUnit.h"

#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {

constexpr SlicedSkin FRAME{"calculator-yellow-frame", 24, 8};
constexpr SlicedSkin GREY_BAR{"calculator-grey-overlay", 12, 8};
constexpr SlicedSkin YELLOW_BAR{"calculator-yellow-overlay", 12, 8};

constexpr double CARD_SCALE = 0.5;
constexpr QPointF FIRST_CARD{6, 4};
constexpr double CARD_SPACING = 35;
constexpr QRectF NAME_BAR{4, 0, 184, 24};
constexpr double NAME_BAR_LIFT = 4;
constexpr double COLUMN_LEFT = 188;
constexpr double COLUMN_WIDTH = 132;

constexpr double SMALL_SIZE = 20;
constexpr double LARGE_SIZE = 28;
constexpr QRgb GREY_CAPTION = 0x8D9A9D;
constexpr QRgb GREY_NAME = 0xC0CACC;
constexpr QRgb YELLOW_CAPTION = 0xFFC000;
constexpr QRgb YELLOW_NAME = 0x652D04;

struct RowStyles {
    TextFormat small, middle, large;
};

RowStyles makeStyles(QRgb caption, QRgb name) {
    const auto style = [](double size, QRgb color) {
        return TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(size), color, TextAlign::Center);
    };
    return {style(SMALL_SIZE, caption), textStyles().scaleFontSize(style(SMALL_SIZE, name)),
            style(LARGE_SIZE, caption)};
}

// A local static is built on first use and holds default formats until init writes through the
// returned reference.
RowStyles& greyStyles() {
    static RowStyles styles;
    return styles;
}

RowStyles& yellowStyles() {
    static RowStyles styles;
    return styles;
}

} // namespace

void CardTypeUnit::init() {
    greyStyles() = makeStyles(GREY_CAPTION, GREY_NAME);
    yellowStyles() = makeStyles(YELLOW_CAPTION, YELLOW_NAME);
}

QString CardTypeUnit::probabilityText(double value) {
    // Fifteen significant digits drop the binary tail of a decimal: 0.1 + 0.2 shows as 0.3%.
    return QString::number(value, 'g', 15) + "%";
}

CardTypeUnit::CardTypeUnit(const std::array<Card, 5>& cards, const QString& typeName)
    : _cards(cards), _typeName(typeName) {
    setTouchable(false);
}

void CardTypeUnit::initialize() {
    setSize(layoutScale(SIZE));
    // Children are added in drawing order: the frame lies under the cards, and the name bar over
    // them.
    _frame = FRAME.addTo(*this, layoutScale(QRectF({0, 0}, SIZE)));
    addCards();
    addNameBar();
    addProbability();
    showState();
}

void CardTypeUnit::addCards() {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const auto card = add<PokerCard>(_cards[i]);
        card->setScale(CARD_SCALE);
        card->setPosition(layoutScale(FIRST_CARD + QPointF(CARD_SPACING * double(i), 0)));
    }
}

void CardTypeUnit::addNameBar() {
    // The bar's bottom stays 4 units above the row's: 70 - 4 - 24 puts its top at 42.
    const QRectF bar = layoutScale(NAME_BAR.translated(0, SIZE.height() - NAME_BAR_LIFT - NAME_BAR.height()));
    _greyBar = GREY_BAR.addTo(*this, bar);
    _yellowBar = YELLOW_BAR.addTo(*this, bar);
    _name = add<Label>(_typeName);
    _name->setWidth(bar.width());
    _name->setTouchable(false);
    _name->setFormat(greyStyles().middle);
    _name->setPosition(bar.left(), layoutCenter(bar.top(), bar.height(), _name->height()));
}

void CardTypeUnit::addProbability() {
    const double left = layoutScale(COLUMN_LEFT);
    const double width = layoutScale(COLUMN_WIDTH);
    _caption = add<Label>(Localization::getText("ROOM.TYPE_PROBABILITY"), greyStyles().small);
    _value = add<Label>(QString(), greyStyles().large);
    for (const auto& label : {_caption, _value}) {
        label->setWidth(width);
        label->setTouchable(false);
    }
    // The sample text gives the label the height of a filled one while the column is laid out, as
    // the value may still be absent; the real text replaces it below.
    _value->setText(probabilityText(100));
    const double block = _caption->height() + _value->height();
    _caption->setPosition(left, layoutCenter(0, height(), block));
    _value->setPosition(left, _caption->bounds().bottom());
    _value->setText(probabilityShown());
}

void CardTypeUnit::setProbability(double value) {
    _probability = value;
    invalidate(Invalid::Data);
}

void CardTypeUnit::hightLight() {
    _highlighted = true;
    invalidate(Invalid::State);
}

void CardTypeUnit::normalize() {
    _highlighted = false;
    invalidate(Invalid::State);
}

QString CardTypeUnit::probabilityShown() const {
    // Tests whether a value was set, not whether it is zero: 0 shows as "0%", no value as nothing.
    return _probability ? probabilityText(*_probability) : QString();
}

void CardTypeUnit::draw() {
    Control::draw();
    if (isInvalid(Invalid::Data))
        _value->setText(probabilityShown());
    if (isInvalid(Invalid::State))
        showState();
}

void CardTypeUnit::showState() {
    const RowStyles& styles = _highlighted ? yellowStyles() : greyStyles();
    _frame->setVisible(_highlighted);
    _greyBar->setVisible(!_highlighted);
    _yellowBar->setVisible(_highlighted);
    // The yellow and grey styles differ in colour alone, so the positions worked out with the grey
    // ones still hold.
    _name->setFormat(styles.middle);
    _caption->setFormat(styles.small);
    _value->setFormat(styles.large);
}

} // namespace cardora

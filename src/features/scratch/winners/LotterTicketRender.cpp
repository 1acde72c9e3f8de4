/*
 * Draws one row of the winners list, with two stacked labels on the left and the date on the
 * right. initialize() creates the children once; draw() then picks a background by the row's index
 * and refills and places the labels only when the record has changed. The two background skins are
 * static and shared by all rows.
 */
#include "features/scratch/winners/LotterTicketRender.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <QDateTime>

namespace cardora {

namespace {

constexpr double TEXT_INSET = 8;
constexpr double TEXT_WIDTH = 148;
constexpr QRectF BACKGROUND_GRID{5, 2, 5, 2};

} // namespace

// The static is built on the first call. Returning it by reference lets init() replace the skin
// that rows later take in initialize().
SlicedSkin& LotterTicketRender::deepBackground() {
    static SlicedSkin skin{"lotter-ticket-render-deep-background", BACKGROUND_GRID};
    return skin;
}

SlicedSkin& LotterTicketRender::lightBackground() {
    static SlicedSkin skin{"lotter-ticket-render-light-background", BACKGROUND_GRID};
    return skin;
}

void LotterTicketRender::init() {
    deepBackground() = SlicedSkin{"lotter-ticket-render-deep-background", BACKGROUND_GRID};
    lightBackground() = SlicedSkin{"lotter-ticket-render-light-background", BACKGROUND_GRID};
}

QString LotterTicketRender::dateOf(qint64 seconds) {
    // The factor of 1000 is applied in 64 bits, so present-day seconds do not overflow. Month and
    // day are padded to two digits: 86400 gives "1970-01-02" where local time is UTC.
    const QDate day = QDateTime::fromMSecsSinceEpoch(seconds * 1000).date();
    return QString("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QChar('0'))
        .arg(day.day(), 2, 10, QChar('0'));
}

void LotterTicketRender::initialize() {
    ItemRenderer::initialize();
    setSize(layoutScale(SIZE));
    const QRectF whole({}, size());
    _deep = deepBackground().addTo(*this, whole);
    _light = lightBackground().addTo(*this, whole);
    const double textWidth = layoutScale(TEXT_WIDTH);
    _name = add<Label>(QString(), textStyles().lotteryUserNameLabelFormat);
    _prize = add<Label>(QString(), textStyles().lotteryUserNameLabelFormat);
    // A long nickname or prize is cut off instead of running into the date: of the 268 design
    // pixels, the inset and the text take 156, which leaves 104 for the date before its own inset.
    for (const auto& label : {_name, _prize}) {
        label->setWidth(textWidth);
        label->setTruncates(true);
    }
    _date = add<Label>(QString(), textStyles().lotteryUserDateLabelFormat);
}

void LotterTicketRender::draw() {
    // The stripe is set before the early return, because a row can come to another index with the
    // same record.
    const bool isOdd = index() % 2 != 0;
    _deep->setVisible(isOdd);
    _light->setVisible(!isOdd);
    const QString record = data().toJson();
    if (record == _shownRecord)
        return;
    _shownRecord = record;
    _date->setText(dateOf(data()["time"].toLong()));
    _prize->setText(
        Localization::getText("LOTTO.REWARD_LIST_MONEY", Localization::getText("COMMON.CURRENCY_LABEL") +
                                                             Formatter::glance(Amount::of(data()["money"]))));
    _name->setText(data()["nick"].toString());

    const double inset = layoutScale(TEXT_INSET);
    const double nameHeight = settledSize(*_name).height();
    // The two labels are centred as one block. In a row 64 high, with a name of 20 and a prize of
    // 18, the name starts at 13 and the prize at 33. Rounding keeps the text on whole pixels.
    const double pairTop = std::round((height() - nameHeight - settledSize(*_prize).height()) / 2);
    _name->setPosition(inset, pairTop);
    _prize->setPosition(inset, pairTop + nameHeight);
    const QSizeF date = settledSize(*_date);
    _date->setPosition(width() - inset - date.width(), std::round((height() - date.height()) / 2));
}

} // namespace cardora

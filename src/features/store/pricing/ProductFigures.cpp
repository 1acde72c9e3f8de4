#include "features/store/pricing/ProductFigures.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashOffer.h"
#include "domain/store/ProductVO.h"
#include "features/store/pricing/BonusAmount.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "ui/widgets/DiscountLabel.h"
#include "util/Formatter.h"

#include <QRegularExpression>

#include <cmath>

namespace cardora {

namespace {

constexpr int NO_CHANNEL_DISCOUNT = -1;
constexpr int WHOLE_PRICE = -100;
constexpr qint64 INDONESIAN_UNITS = 1000;
/// Two decimals show nothing below half a hundredth.
constexpr long double SMALLEST_SHOWN = 0.005L;
constexpr qint64 MOST_UNITS = 1'000'000'000;

bool writesDecimalComma(const QString& locale) {
    return locale == "de_DE" || locale == "es_ES";
}

/// Whole, since it is what the purchase delivers: "3,080,000 Chip", never a rounded "3.1M Chip".
QString amountText(const ProductVO& product, qint64 amount) {
    return Localization::getText(
        isChips(product) ? "STORE.STORE_POPUP_CHIPS_TEXT" : "STORE.STORE_POPUP_VX_TEXT", Amount(amount));
}

/// The price as a number and its unit, and whether the unit stands before the number in the price text.
struct Price {
    double number = 0;
    QString unit;
    bool unitFirst = false;
};

std::optional<Price> priceOf(const ProductVO& product, const QString& locale) {
    const QString text = product.formattedPrice();
    if (!product.localPayPrice.isEmpty()) {
        static const QRegularExpression leadingWhole("^\\s*(\\d+)");
        const auto whole = leadingWhole.match(product.localPayPrice);
        if (!whole.hasMatch())
            return std::nullopt;
        return Price{whole.captured(1).toDouble(), product.localPayUnit,
                     text.startsWith(product.localPayUnit)};
    }
    static const QRegularExpression numberRun("\\d[\\d,.]*");
    const auto run = numberRun.match(text);
    if (!run.hasMatch())
        return std::nullopt;
    QString number = run.captured();
    QString unit = text;
    unit.remove(run.capturedStart(), run.capturedLength());
    if (writesDecimalComma(locale))
        number.remove('.').replace(',', '.');
    else
        number.remove(',');
    return Price{number.toDouble(), unit, text.startsWith(unit)};
}

/// A unit written after a number stands apart from it, as on the price button: a local channel names its unit
/// bare, "VND", where a store's price text keeps the blank before it.
QString afterNumber(const QString& unit) {
    return unit.isEmpty() || unit.front().isSpace() ? unit : ' ' + unit;
}

QString twoDecimals(long double value, const QString& locale) {
    const QString text = QString::number(double(value), 'f', 2);
    return writesDecimalComma(locale) ? QString(text).replace('.', ',') : text;
}

/// How many units of money the rate speaks of: one, unless one buys so little that its figure would read
/// zero (a gold piece costs thousands of dong); then the smallest power of ten that buys at least one whole.
qint64 unitsForRate(long double rate, bool chips) {
    const bool readsZero = chips ? rate < 1 : rate < SMALLEST_SHOWN;
    if (!readsZero || rate <= 0)
        return 1;
    qint64 units = 10;
    while (rate * units < 1 && units < MOST_UNITS)
        units *= 10;
    return units;
}

} // namespace

int ProductFigures::discountOf(const ProductVO& product, int itemDiscount, const OfferDiscounts& offer) {
    int discount = product.localPayDis != NO_CHANNEL_DISCOUNT ? product.localPayDis : itemDiscount;
    if (const auto cash = offer.find(product.id); cash != offer.end() && cash->second > discount)
        discount = cash->second;
    return discount <= WHOLE_PRICE ? 0 : discount;
}

int ProductFigures::shownDiscountOf(const ProductVO& product) {
    OfferDiscounts offer;
    if (const auto cash = model().getData(ModelKeys::USER_CASH_STORE_DATA); cash && cash->isRunning()) {
        for (const auto& [id, percent] : cash->info.detail.members())
            offer[id] = percent.toInt();
    }
    return discountOf(product, DiscountLabel::getItemDiscount(&product), offer);
}

QString ProductFigures::rateOf(const ProductVO& product, int discount, const QString& locale) {
    const auto price = priceOf(product, locale);
    if (!price || price->number <= 0 || !std::isfinite(product.num))
        return {};
    const long double bought = amountWithBonus(product.num, discount);
    const long double rate = bought / price->number;
    const bool chips = isChips(product);
    if (!price->unitFirst && locale == "id_ID") {
        const long double perThousand = bought * INDONESIAN_UNITS / price->number;
        return QString::number(INDONESIAN_UNITS) + afterNumber(price->unit) + '=' +
               (chips ? Formatter::formatBigNumber(qint64(std::floor(perThousand)))
                      : QString::number(double(perThousand), 'f', 2));
    }
    const qint64 units = unitsForRate(rate, chips);
    const long double perUnits = rate * units;
    const QString perUnit =
        chips ? Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT",
                                      Formatter::formatBigNumber(qint64(std::floor(perUnits))))
              : Localization::getText("STORE.STORE_POPUP_VX_TEXT", twoDecimals(perUnits, locale));
    const QString count = units == 1 ? QString("1") : Formatter::formatCount(units);
    return price->unitFirst ? price->unit + count + '=' + perUnit
                            : count + afterNumber(price->unit) + '=' + perUnit;
}

ProductFigures ProductFigures::of(const ProductVO& product, int itemDiscount, const OfferDiscounts& offer,
                                  const QString& locale) {
    ProductFigures figures;
    figures.discount = discountOf(product, itemDiscount, offer);
    const Rounding rounding = isChips(product) ? Rounding::Down : Rounding::Up;
    figures.amount = amountText(product, discountedAmount(product.num, figures.discount, rounding));
    if (figures.discount != 0)
        figures.baseAmount = amountText(product, discountedAmount(product.num, 0, rounding));
    figures.rate = rateOf(product, figures.discount, locale);
    return figures;
}

} // namespace cardora

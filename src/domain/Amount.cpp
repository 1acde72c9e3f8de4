/*
 * Turns server figures into amounts and amounts into grouped text.
 */
#include "domain/Amount.h"

#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {

constexpr int GROUP_DIGITS = 3;

} // namespace

Amount Amount::of(const Value& figure) {
    return Amount(figure.toLong());
}

QString Amount::text() const {
    QString text = QString::number(_value);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const QString separator = Localization::getText("COMMON.NUMBER_SPLIT_QUOTE");
    // Works from the right, so an insertion never shifts the places still to come. For "-1234567"
    // the places are 5 and 2, giving "-1,234,567"; "-123" stops at 1, leaving no separator after
    // the sign.
    for (qsizetype place = text.size() - GROUP_DIGITS; place > firstDigit; place -= GROUP_DIGITS)
        text.insert(place, separator);
    return text;
}

} // namespace cardora

/*
 * Turns amounts, counts, places, dates and durations into display text, with unit tokens, currency
 * labels and the decimal mark chosen through Localization. Short amounts go through
 * formatBigNumber, which picks a unit, rounds with inUnits and appends the token; the chip
 * variants and glance only wrap it. Clock texts are put together from secondTo0M and secondTo0S,
 * fed with what remains of the larger unit. The splice functions cut a text to fit a label by
 * measuring it in renderers shared between calls.
 */
#include "util/Formatter.h"

#include "framework/localization/Localization.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/Label.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>

namespace cardora::Formatter {

namespace {

// Counts characters, not digits: a minus sign or decimal point takes one of the four, so 9999,
// 12.5 and -999 all stay plain.
constexpr qsizetype LONGEST_PLAIN_AMOUNT = 4;
constexpr int GROUP_DIGITS = 3;
constexpr qint64 UNIT_DIVISORS[] = {1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
// Caps the unit, so that a 16-digit amount still uses the last divisor: 10^15 reads as 1000 of the
// largest unit.
constexpr int LARGEST_UNIT = std::size(UNIT_DIVISORS) - 1;

constexpr QChar LEFT_TO_RIGHT_OVERRIDE(0x202D);
constexpr QChar POP_DIRECTION(0x202C);

/// A count shows at most hundredths.
constexpr int COUNT_DECIMALS = 2;
// Ten to the power of COUNT_DECIMALS. The two must change together, or the padding in formatCount
// puts the fraction's digits in the wrong place.
constexpr double COUNT_SCALE = 100;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

// A language without special tokens falls back to the plain ones.
QString unitToken(int unit, bool special) {
    const bool hasSpecial = special && Localization::hasArray("COMMON.BIG_NUM_TOKEN_SP");
    return Localization::getArrayText(hasSpecial ? "COMMON.BIG_NUM_TOKEN_SP" : "COMMON.BIG_NUM_TOKEN", unit);
}

// To the nearest tenth, a tie away from zero, and without a trailing ".0".
QString inUnits(qint64 amount, qint64 divisor) {
    // 12345 by 1000 works in steps of 100: 123 steps and a rest of 45, under half, so 12.3; 12350
    // gives 12.4. Integer arithmetic keeps large amounts exact.
    const qint64 tenth = divisor / 10;
    const bool roundsUp = std::abs(amount % tenth) * 2 >= tenth;
    const qint64 tenths = std::abs(amount / tenth) + (roundsUp ? 1 : 0);
    const QString whole = (amount < 0 ? "-" : "") + QString::number(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + '.' + QString::number(tenths % 10);
}

bool writesDecimalComma() {
    const QString locale = Localization::currentLocaleId();
    return locale == u"de_DE" || locale == u"es_ES";
}

// The clamp also covers remainders, since in C++ the remainder of a negative duration is negative
// or zero.
qint64 count(qint64 seconds, int unit) {
    return std::max<qint64>(seconds, 0) / unit;
}

QString padded(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

// Shortening measures with one renderer of each kind, made at its first use and kept for the run.
const TextRenderer& scratchField(TextRendererFactory kind) {
    // Keyed by factory, so a label is measured by the kind of renderer that will draw it.
    static Immortal<std::map<TextRendererFactory, Ref<TextRenderer>>> fields;
    Ref<TextRenderer>& field = (*fields)[kind];
    if (!field)
        field = kind();
    return *field;
}

} // namespace

QString formatBigNumber(const Value& amount, bool special) {
    if (const QString exact = Value(amount.toNumber()).toString(); exact.size() <= LONGEST_PLAIN_AMOUNT)
        return exact;
    const qint64 whole = amount.toLong();
    // Without its fraction a number may be short enough after all: 1234.25 is too long as written,
    // yet reads 1234.
    const QString digits = QString::number(whole);
    if (digits.size() <= LONGEST_PLAIN_AMOUNT)
        return digits;

    // The length of the text picks the unit, so 999999 is a thousand thousands.
    const int unit = std::min(int(digits.size() - 1) / GROUP_DIGITS - 1, LARGEST_UNIT);
    QString number = formatDENumber(inUnits(whole, UNIT_DIVISORS[unit]));
    // Only the number is wrapped; the unit token stays outside the override.
    if (Localization::isArabic())
        number = LEFT_TO_RIGHT_OVERRIDE + number + POP_DIRECTION;
    return number + unitToken(unit, special);
}

QString formatChips(const Value& amount) {
    return Localization::getText("COMMON.CURRENCY_LABEL") + formatBigNumber(amount);
}

QString formatChipsForNumberFont(const Value& amount) {
    return Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") + formatBigNumber(amount, false);
}

QString formatNumberWithSplit(Amount amount) {
    return amount.text();
}

QString glance(Amount amount, bool special) {
    return formatBigNumber(amount.value(), special);
}

QString formatCount(const Value& count) {
    const double number = count.toNumber();
    if (!std::isfinite(number))
        return "0";
    // Rounded to hundredths first, so that 2.999 reads 3 and not 2.1.
    const double rounded = std::round(number * COUNT_SCALE) / COUNT_SCALE;
    const double whole = std::trunc(rounded);
    // Rounded again because the subtraction is inexact: 1.15 - 1 comes out just under 0.15, and
    // truncating would give 14.
    const qint64 hundredths = std::llround(std::abs(rounded - whole) * COUNT_SCALE);
    // The whole part of -0.5 is zero and cannot carry the sign, so the minus is written
    // separately.
    QString text = (rounded < 0 && whole == 0 ? "-" : "") + formatNumberWithSplit(Amount::of(whole));
    if (hundredths == 0)
        return text;
    // Padding keeps each digit in its place: 1.05 has 5 hundredths, written "05", while the "50"
    // of 1.5 loses its zero.
    QString fraction = QString::number(hundredths).rightJustified(COUNT_DECIMALS, '0');
    while (fraction.endsWith('0'))
        fraction.chop(1);
    return text + (writesDecimalComma() ? ',' : '.') + fraction;
}

QString formatDENumber(const Value& value) {
    QString text = value.toString();
    if (const qsizetype point = text.indexOf('.'); point >= 0 && writesDecimalComma())
        text[point] = ',';
    return text;
}

QString formatDate(const QDateTime& date, const QString& pattern) {
    return date.toLocalTime().toString(pattern);
}

QString formatPlace(int place) {
    return place < 10 ? "0" + QString::number(place) : QString::number(place);
}

QString secondTo0M0S(qint64 seconds) {
    return secondTo0M(seconds) + ':' + secondTo0S(seconds);
}

QString secondTo0H0M(qint64 seconds) {
    // 3725 seconds hold 1 hour and leave 125 seconds, of which secondTo0M makes "02".
    return QString::number(count(seconds, HOUR)) + ':' + secondTo0M(seconds % HOUR);
}

QString secondTo0M(qint64 seconds) {
    return padded(count(seconds, MINUTE));
}

QString secondTo0S(qint64 seconds) {
    return padded(count(seconds % MINUTE, 1));
}

QString secondTo0H0M0S(qint64 seconds) {
    return padded(count(seconds, HOUR)) + ':' + secondTo0M0S(seconds % HOUR);
}

double spliceSingleLineLongString(const QString& text, double width, Label& label) {
    return spliceMultiLineLongString(text, width, 1, label);
}

double spliceMultiLineLongString(const QString& text, double width, int lines, Label& label) {
    // A line count below 1 is taken as 1.
    label.setText(label.shortened(text, width, std::max(lines, 1), scratchField(label.rendererFactory())));
    return label.textWidth();
}

} // namespace cardora::Formatter

#pragma once

#include "domain/Amount.h"
#include "platform/core/Value.h"

class QDateTime;

namespace cardora {
class Label;
}

/// Numbers, durations and dates as the player reads them. An amount is a number or a numeric field of a
/// record; anything else counts as 0.
namespace cardora::Formatter {

/// 12345 as "12.3K". Texts in the number font take the plain unit tokens: `special` false.
/// The short form is for a glance: stacks, pots, bets, blinds, balances and rankings. An amount that is
/// bought, paid, given or won as a prize is written whole, as an `Amount`, and a count against a target by
/// `formatCount`, since a rounded figure there tells the player something else than what happens.
[[nodiscard]] QString formatBigNumber(const Value& amount, bool special = true);

/// 12345 as "$12.3K", for ordinary text and for the number font.
[[nodiscard]] QString formatChips(const Value& amount);
[[nodiscard]] QString formatChipsForNumberFont(const Value& amount);

/// 1234567 as "1,234,567": an amount's whole form, which is its one text. It takes an `Amount` and no plain
/// number, so that a figure is first named an amount, from a number or from a server's figure.
[[nodiscard]] QString formatNumberWithSplit(Amount amount);

/// An amount that is paid, given or won, written short for a glance, where the whole figure stands near:
/// `formatBigNumber` of its value.
[[nodiscard]] QString glance(Amount amount, bool special = true);

/// A count against a target, whole and grouped like an amount, with up to two decimals where it has a
/// fraction: 19950 as "19,950", 1.5 as "1.5" (a decimal comma in the locales that write one).
[[nodiscard]] QString formatCount(const Value& count);

/// The value's text, with a decimal comma in the locales that write one.
[[nodiscard]] QString formatDENumber(const Value& value);

/// A place in a ranking, with two digits below 10: "07", "12".
[[nodiscard]] QString formatPlace(int place);

/// In local time; empty for an invalid date or an empty pattern.
[[nodiscard]] QString formatDate(const QDateTime& date, const QString& pattern = "yyyy-MM-dd");

/// Clock texts, shown here for 3725 seconds. A negative count reads as 0.
[[nodiscard]] QString secondTo0M0S(qint64 seconds);   ///< "62:05"
[[nodiscard]] QString secondTo0H0M(qint64 seconds);   ///< "1:02"
[[nodiscard]] QString secondTo0M(qint64 seconds);     ///< "62"
[[nodiscard]] QString secondTo0S(qint64 seconds);     ///< "05"
[[nodiscard]] QString secondTo0H0M0S(qint64 seconds); ///< "01:02:05"

/// Give the label the text, cut with ".." where it would be wider than `width` screen pixels or need more
/// lines than `lines`, and return the width of what it shows.
double spliceSingleLineLongString(const QString& text, double width, Label& label);
double spliceMultiLineLongString(const QString& text, double width, int lines, Label& label);

} // namespace cardora::Formatter

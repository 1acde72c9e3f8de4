#include "domain/Amount.h"

#include "framework/localization/Localization.h"
#include "platform/core/Value.h"
#include "tests/support/SteppedTest.h"
#include "util/Formatter.h"

#include <type_traits>

namespace cardora {
namespace {

// Writing an amount short, or as bare digits, takes a named call.
static_assert(!std::is_convertible_v<Amount, Value>);
static_assert(!std::is_convertible_v<Amount, qint64>);
static_assert(!std::is_convertible_v<qint64, Amount>);

using AmountTest = SteppedTest;

TEST_F(AmountTest, EveryTextOfAnAmountIsWholeAndAGlanceIsAskedFor) {
    // The separator and the size letters come from these texts, so they must be in use before the
    // first amount is written.
    LocalizationResource texts;
    texts.arrayPool["COMMON.BIG_NUM_TOKEN"] = {{"K"}, {"M"}, {"B"}, {"T"}};
    texts.textPool["COMMON.NUMBER_SPLIT_QUOTE"] = {","};
    texts.textPool["GIFT.PRICE"] = {"Giá {0} chip"};
    Localization::use("vn_VN_selka", texts);

    // The glance keeps one decimal and drops a zero: 5,049,999 gives 5M, not 5.0M. 1,234 stays
    // bare digits, fractions are cut, and text without a number or a null counts as 0.
    const std::tuple<Value, QString, QString> cases[] = {
        {0, "0", "0"},
        {5'049'999, "5,049,999", "5M"},
        {-12'345, "-12,345", "-12.3K"},
        {"20000", "20,000", "20K"},
        {1234.9, "1,234", "1234"},
        {"nhiều", "0", "0"},
        {Value(), "0", "0"},
    };
    for (const auto& [figure, whole, glance] : cases) {
        SCOPED_TRACE(figure.toString().toStdString());
        const Amount amount = Amount::of(figure);
        EXPECT_EQ(amount.text(), whole);
        EXPECT_EQ(QString(amount), whole);
        EXPECT_EQ(Localization::getText("GIFT.PRICE", amount), "Giá " + whole + " chip");
        EXPECT_EQ(Formatter::glance(amount), glance);
    }
}

} // namespace
} // namespace cardora

#include "util/Currency.h"

#include "framework/localization/Localization.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

/// A language file with the currency multiple and what the two forms of an amount need.
void useMultiple(const QString& text) {
    LocalizationResource texts;
    texts.arrayPool["COMMON.BIG_NUM_TOKEN_SP"] = {{"K"}, {"M"}, {"B"}, {"T"}};
    texts.textPool["COMMON.NUMBER_SPLIT_QUOTE"] = {","};
    texts.textPool["COMMON.CURRENCY_MULTIPLE"] = {text};
    Localization::use("vn_VN_selka", texts);
}

using CurrencyTest = SteppedTest;

// Amounts in base chips become whole chips at any multiple, a fractional one too, which an integer reading of
// the text would have turned into 0.
TEST_F(CurrencyTest, ReadsTheMultipleAsADecimalNumberAndRoundsToTheChip) {
    struct Case {
        QString text;
        double multiple;
        qint64 accountChips; // 3000 base chips
        qint64 tutorialPot;  // 2020
        qint64 smallest;     // 0.3
    };
    const Case cases[] = {
        {"10000", 10000, 30'000'000, 20'200'000, 3000},
        {"2.5", 2.5, 7500, 5050, 1},
        {"0.7", 0.7, 2100, 1414, 0},
        {"1", 1, 3000, 2020, 0},
        {"lots", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        useMultiple(c.text);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Currency::multiple(), c.multiple);
        EXPECT_EQ(Currency::chips(3000), c.accountChips);
        EXPECT_EQ(Currency::chips(2020), c.tutorialPot);
        EXPECT_EQ(Currency::chips(0.3), c.smallest);
    }
}

} // namespace
} // namespace cardora

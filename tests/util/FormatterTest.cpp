#include "util/Formatter.h"

#include "framework/localization/Localization.h"
#include "tests/support/SteppedTest.h"

#include <cmath>

namespace cardora {
namespace {

constexpr QChar LTR(0x202D);
constexpr QChar POP(0x202C);

/// A language file with nothing but the four unit tokens, under the locale's name.
void useLocale(const QString& localeId) {
    LocalizationResource texts;
    texts.arrayPool["COMMON.BIG_NUM_TOKEN"] = {{"t0"}, {"t1"}, {"t2"}, {"t3"}};
    texts.textPool["COMMON.NUMBER_SPLIT_QUOTE"] = {","};
    Localization::use(localeId, texts);
}

using FormatterTest = SteppedTest;

// The unit follows the digits of the whole amount, so a fraction neither picks a larger unit nor shows.
TEST_F(FormatterTest, AbbreviatesAmountsByTheirDigitsInEachLocale) {
    const std::tuple<const char*, double, QString> cases[] = {
        {"vn_VN_selka", 0, "0"},
        {"vn_VN_selka", 9999, "9999"},
        {"vn_VN_selka", 10000, "10t0"},
        {"vn_VN_selka", 12345, "12.3t0"},
        {"vn_VN_selka", 99999, "100t0"},
        {"vn_VN_selka", 999999, "1000t0"},
        {"vn_VN_selka", 1000000, "1t1"},
        {"vn_VN_selka", 1234567, "1.2t1"},
        {"vn_VN_selka", 25'000'000'000, "25t2"},
        {"vn_VN_selka", 1'500'000'000'000, "1.5t3"},
        {"vn_VN_selka", -12345, "-12.3t0"},
        {"vn_VN_selka", 1234.5, "1234"},
        {"vn_VN_selka", 250.5, "250"},
        {"vn_VN_selka", 12345.67, "12.3t0"},
        {"vn_VN_selka", std::nan(""), "0"},
        {"de_DE", 1234567, "1,2t1"},
        {"de_DE", 10000, "10t0"},
        {"de_DE", -12345, "-12,3t0"},
        {"ar_AR", 1234567, LTR + QString("1.2") + POP + "t1"},
        {"ar_AR", 999999, LTR + QString("1000") + POP + "t0"},
        {"ar_AR", 9999, "9999"},
    };
    for (const auto& [locale, amount, text] : cases) {
        useLocale(locale);
        EXPECT_EQ(Formatter::formatBigNumber(amount), text) << locale << ' ' << amount;
        EXPECT_EQ(Formatter::formatBigNumber(amount, false), text) << "without its own tokens";
    }
}

// A count against a target is never rounded to a unit: 19,950 of 20,000 must not read as the target reached.
TEST_F(FormatterTest, WritesACountWholeWithItsFraction) {
    const std::tuple<const char*, Value, QString> cases[] = {
        {"vn_VN_selka", 19950, "19,950"}, {"vn_VN_selka", 20000, "20,000"},
        {"vn_VN_selka", 1.5, "1.5"},      {"vn_VN_selka", 0.25, "0.25"},
        {"vn_VN_selka", 2.999, "3"},      {"vn_VN_selka", 1234567.5, "1,234,567.5"},
        {"vn_VN_selka", -0.5, "-0.5"},    {"vn_VN_selka", std::nan(""), "0"},
        {"vn_VN_selka", Value(), "0"},    {"de_DE", 1.5, "1,5"},
    };
    for (const auto& [locale, count, text] : cases) {
        useLocale(locale);
        EXPECT_EQ(Formatter::formatCount(count), text) << locale << ' ' << count.toNumber();
    }
}

} // namespace
} // namespace cardora

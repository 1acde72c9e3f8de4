/*
 * Checks the JSON and XML readers: what they parse must survive being written out again, and
 * damaged or absurdly nested input must come back as absent or false. Lookups on missing keys and
 * children chain without failing, so callers can ask deep into a reply and test the result at the
 * end.
 */
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

#include <gtest/gtest.h>

namespace cardora {
namespace {

TEST(Value, KeepsKeyOrderAndExactChipAmounts) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; passing through one would end in
    // 992.
    const QString json = R"({"z":9007199254740993,"a":[1.5,null,"Hũ"],"m":true})";
    EXPECT_EQ(Value::parse(json).toJson(), json);
    EXPECT_EQ(Value("9007199254740993").toLong(), 9007199254740993);
    EXPECT_EQ(Value(1e18).toString(), "1000000000000000000");
}

TEST(Value, TellsAbsentFromNullFromFalsy) {
    const auto reply = Value::parse(R"({"null":null,"zero":0,"text":"0","empty":""})");
    EXPECT_TRUE(reply["other"]["deeper"].at(3).isAbsent());
    EXPECT_TRUE(reply.has("null") && !reply["null"].exists());
    EXPECT_TRUE(reply["zero"].exists() && !reply["zero"].isTruthy());
    // The text "0" is truthy although the number 0 is not.
    EXPECT_TRUE(reply["text"].isTruthy());
    EXPECT_EQ(reply["other"].text(), std::nullopt);
    EXPECT_EQ(reply["null"].text(), std::nullopt);
    EXPECT_EQ(reply["zero"].text(), "0");
    EXPECT_EQ(reply["empty"].text(), "");
    EXPECT_EQ(Value::parse(" -3 ").toInt(), -3);
}

TEST(Value, RubbishReadsAsAbsent) {
    // The last sample is balanced, but nested 100,000 deep, and is refused like the broken ones.
    for (const QString& rubbish :
         {QString(), QString("<html>"), QString("{\"a\":"), QString(100'000, '[') + QString(100'000, ']')})
        EXPECT_TRUE(Value::parse(rubbish).isAbsent()) << rubbish.left(10).toStdString();
    for (const char* text : {"", "12abc", "nan", "inf"})
        EXPECT_FALSE(Value(text).number()) << text;
}

TEST(Value, CopiesDoNotShareChanges) {
    const auto original = Value::object({{"money", 5}});
    auto copy = original;
    copy.set("money", 7);
    EXPECT_EQ(original["money"].toInt(), 5);
}

TEST(Xml, ReadsBackWhatItWritesAndRefusesDamage) {
    const auto first = Xml::parse("<a k='x &amp; &quot;y&quot;'><b><![CDATA[1 < 2]]></b><c><b/></c></a>");
    // Parsing the written form again proves that the quotes, the ampersand and the `<` taken from
    // CDATA are escaped on output.
    const auto xml = Xml::parse(first.toString().toUtf8());
    EXPECT_EQ(xml.attribute("k"), "x & \"y\"");
    EXPECT_EQ(xml.child("b").text(), "1 < 2");
    // One `b` is a direct child and the other lies inside `c`.
    EXPECT_EQ(xml.descendants("b").size(), 2u);
    EXPECT_EQ(xml.child("none").child("b").text(), "");
    EXPECT_FALSE(Xml::parse("<a><b></a>"));
    EXPECT_FALSE(Xml::parse(QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000)));
}

} // namespace
} // namespace cardora

/*
 * Follows message templates from the raw placeholder filling up to whole messages. MessageReader
 * picks a template by the ids in a server reply and fills it with the fields that came along. The
 * tests cover player messages, dashboard notices and the sorting of message codes.
 */
#include "features/mail/data/MessageTemplates.h"
#include "domain/mail/MessageVO.h"
#include "features/mail/data/MessageReader.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

// A group such as <#n##Lan#> fills one {n}, so a second {n} stays as it is. Text between groups,
// like the x here, is skipped, and an empty value or an unknown name leaves the placeholder
// standing.
TEST(MessageTemplates, FillTheFirstPlaceOfEachGroupAndLeaveTheRest) {
    const struct {
        const char* text;
        const char* fields;
        const char* filled;
    } cases[] = {
        {"{n} và {n}", "<#n##Lan#>", "Lan và {n}"},
        {"{a} tặng {b}", "<#a##Lan#>x<#b##hoa#>", "Lan tặng hoa"},
        {"{a} tặng {b}", "<#b##hoa#>", "{a} tặng hoa"},
        {"{a}!", "<#a###>", "{a}!"},
        {"{a}!", "<#c##Lan#>", "{a}!"},
        {"Chào {nick}", "", "Chào {nick}"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(MessageTemplates::parseMessage(each.text, each.fields), each.filled) << each.fields;
}

TEST(MessageTemplates, ReadTheMessagesOfTheirKindAndTheirTitles) {
    const Xml templates = Xml::parse(R"(<msgtpl>
        <msgtype id="302"><a id="1"><b>Chào {nick}</b></a></msgtype>
        <msgtitle id="-1"><a id="1"><b>Quà của {nick}</b></a></msgtitle></msgtpl>)");
    // Message and title have separate fields: "e" brings Lan for the one and "n" brings Mai for
    // the other. The date is multiplied by a thousand, from 100 to 100'000.
    const auto message = MessageReader::playerMessage(
        Value::parse(R"({"a":7,"b":302,"c":1,"d":100,"e":"<#nick##Lan#>","f":"1","k":"1","n":"<#nick##Mai#>",
                         "l":[{"name":"Chip","val":500}],"m":"1","o":"hôm qua"})"),
        templates);
    EXPECT_EQ(message->id, "7");
    EXPECT_EQ(message->message, "Chào Lan");
    EXPECT_EQ(message->msgTitle, "Quà của Mai");
    EXPECT_EQ(message->date, 100'000);
    EXPECT_TRUE(message->hasReaded);
    EXPECT_TRUE(message->hasGetAttachs);
    ASSERT_EQ(message->attachs.size(), 1u);
    EXPECT_EQ(message->attachs[0].val.value(), 500);

    // Ids without a template still give a message object, with empty texts.
    const auto unknown =
        MessageReader::playerMessage(Value::parse(R"({"a":8,"b":302,"f":"9","k":"9"})"), templates);
    EXPECT_TRUE(unknown->message.isEmpty());
    EXPECT_TRUE(unknown->msgTitle.isEmpty());
    EXPECT_FALSE(unknown->hasReaded);
}

// Codes 150 and 200 share type "2" and count as from a friend, while 250 becomes "1" and does not;
// 103 and 302 keep their own code as type. Empty templates suffice, as the sorting needs none.
TEST(MessageTemplates, SortTheKindsByTheirCodes) {
    const struct {
        int code;
        const char* type;
        bool fromFriend;
    } cases[] = {
        {103, "103", true}, {302, "302", false}, {250, "1", false}, {200, "2", true}, {150, "2", true}};
    for (const auto& each : cases) {
        const auto message = MessageReader::playerMessage(Value::object({{"a", 1}, {"b", each.code}}), Xml());
        EXPECT_EQ(message->type, each.type) << each.code;
        EXPECT_EQ(MessageReader::isFromFriend(*message), each.fromFriend) << each.code;
    }
}

TEST(MessageTemplates, TakeTheLastDashboardTemplateOfAnId) {
    const Xml templates = Xml::parse(
        "<d><item><id>1</id><msg>cũ</msg></item><item><id>1</id><msg>Sự kiện {e}</msg></item></d>");
    // The key "e" selects the template by its id, whereas the e inside "c" names the placeholder
    // to fill.
    const auto notice = MessageReader::dashboardMessage(
        Value::parse(R"({"a":3,"b":2,"c":"<#e##Tết#>","e":"1","o":"nay"})"), templates);
    EXPECT_EQ(notice->message, "Sự kiện Tết");
    EXPECT_EQ(notice->messageType, MessageVO::DASHBOARD_MESSAGE);
    EXPECT_FALSE(MessageTemplates::dashboard(templates, "2"));
}

} // namespace

} // namespace cardora

/*
 * Checks which feedback replies yield a result code, as a number or a numeric string, and that 0
 * alone means accepted.
 */
#include "features/settings/feedback/FeedbackReplies.h"

#include <QString>

#include <gtest/gtest.h>

namespace cardora {

TEST(FeedbackReplies, OnlyAResultCodeOfZeroAccepts) {
    struct Case {
        const char* reply;
        std::optional<double> code;
    };
    for (const Case& each :
         {Case{R"({"ret":0})", 0}, Case{R"({"ret":"0"})", 0}, Case{R"({"ret":1})", 1},
          Case{R"({"ret":"1"})", 1}, Case{R"({"ret":-1})", -1}, Case{R"({"ret":false})", {}},
          Case{R"({"ret":true})", {}}, Case{R"({"ret":""})", {}}, Case{R"({"msg":"ok"})", {}},
          Case{"null", {}}, Case{"0", {}}, Case{"", {}}, Case{"<html>", {}}}) {
        EXPECT_EQ(FeedbackReplies::resultCode(each.reply), each.code) << each.reply;
        // Where no code could be read the optional is empty, which does not equal 0, so such a
        // reply is not accepted.
        EXPECT_EQ(FeedbackReplies::isAccepted(each.reply), each.code == 0) << each.reply;
    }
}

} // namespace cardora

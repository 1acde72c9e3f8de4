#include "domain/games/SuperLottoVO.h"
#include "domain/match/TournamentVO.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

#include <gtest/gtest.h>

namespace cardora {

TEST(TournamentVO, DerivesItsStatusAlikeFromJsonAndXml) {
    using Status = TournamentVO::Status;
    const std::pair<const char*, Status> runs[] = {
        {R"({"rt":60,"rit":90})", Status::SIGN_UP},
        {R"({"rt":0,"rit":90})", Status::SIGN_UP},
        {R"({"bm":1,"rt":60,"rit":0})", Status::SIGNED_UP},
        {R"({"bm":1,"rt":0,"rit":90})", Status::ENTRY_OPEN},
        {R"({"bm":1,"rt":-5,"rit":-1})", Status::RUNNING},
        {R"({"bm":1,"rt":60,"isend":1,"hasReuslt":1})", Status::FINISHED},
        {R"({"isend":1,"hasReuslt":2})", Status::RUNNING},
        {R"({"bm":1,"isend":1,"rt":60,"rit":90})", Status::SIGN_UP},
    };
    for (const auto& [json, status] : runs) {
        const Value run = Value::parse(json);
        QString elements;
        for (const auto& [name, value] : run.members())
            elements += QString("<%1>%2</%1>").arg(name, value.toString());
        EXPECT_EQ(TournamentVO::parseObject(run)->status, status) << json;
        EXPECT_EQ(TournamentVO::parseXML(Xml::parse("<a>" + elements.toUtf8() + "</a>"))->status, status)
            << json;
    }
}

TEST(SuperLottoVO, ReadsARowOfTheWinnersList) {
    SuperLottoVO winner;
    winner.parse(Value::parse(
        R"({"lotteryMoney":"5000000000","time":"1/2 10:00 PM","type":11,"id":"42x","card1":1038,"card5":"1034"})"));
    EXPECT_EQ(winner.money, 5'000'000'000);
    EXPECT_EQ(winner.time, "1/2\r10:00 PM");
    EXPECT_EQ(winner.percentage, 80);
    EXPECT_EQ(winner.rewardId, 42);
    EXPECT_EQ(winner.cards, (std::array<Card, 5>{1038, 0, 0, 0, 1034}));
}

} // namespace cardora

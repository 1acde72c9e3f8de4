/*
 * Turns a row of the winners list into a record, deriving the pool share from the hand type.
 */
#include "domain/games/SuperLottoVO.h"

#include "domain/room/GameOverData.h"
#include "platform/core/Value.h"

namespace cardora {

int SuperLottoVO::percentageFor(int cardType) {
    switch (cardType) {
    case GameOverData::TYPE_FOUR_KIND: return 10;
    case GameOverData::TYPE_STRAIGHT_FLUSH: return 30;
    case GameOverData::TYPE_ROYAL_FLUSH: return 80;
    default: return 0;
    }
}

void SuperLottoVO::parse(const Value& row) {
    uid = row["uid"].toInt();
    photoUrl = row["url"].toString();
    userName = row["name"].toString();
    money = row["lotteryMoney"].toLong();
    time = row["time"].toString();
    if (const qsizetype blank = time.indexOf(' '); blank >= 0) {
        // Only the first blank changes, so "a b c" becomes "a\rb c"; a text without one stays
        // whole.
        time[blank] = '\r';
    }
    cardType = row["type"].toInt();
    percentage = percentageFor(cardType);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The keys count from 1: cards[0] comes from "card1", cards[4] from "card5".
        cards[i] = row["card" + QString::number(i + 1)].toInt();
    }
    // A text that does not begin with a number gives 0.
    rewardId = std::atoll(row["id"].toString().toUtf8().constData());
}

} // namespace cardora

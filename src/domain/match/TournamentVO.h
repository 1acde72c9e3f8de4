#pragma once

#include "domain/Amount.h"
#include "platform/core/Duration.h"
#include "platform/core/Ref.h"

#include <QString>

#include <vector>

namespace cardora {

class Value;
class Xml;

/// One run of a multi-table tournament, as its list or a push describes it.
struct TournamentVO {
    /// What the fee is paid in. Of two choices, the first named is offered first.
    enum BuyIn : int {
        FREE,
        CHIP,
        VX,
        SCORE,
        CHIP_SCORE,
        VX_SCORE,
        VX_CHIP,
        SCORE_CHIP,
        SCORE_VX,
        CHIP_VX,
        INVITATION
    };

    enum class Status { SIGN_UP, SIGNED_UP, FINISHED, RUNNING, ENTRY_OPEN };

    struct Player {
        int uid = 0;
        QString url;
        QString name;
    };

    [[nodiscard]] static Ref<TournamentVO> parseObject(const Value& object);
    [[nodiscard]] static Ref<TournamentVO> parseXML(const Xml& element);

    /// Derives `status` from the other fields. It does not follow the clock afterwards.
    void setStatus();

    /// "true" when the record came with a pushed tip; it is sent back with the sign-up.
    QString push = "false";
    int mid = 0;

    /// The start as a Unix time, which together with `mid` names the run.
    qint64 time = 0;
    QString startTime;
    QString ip;
    int port = 0;

    /// The headline.
    QString reward;

    /// The rewards by place, joined by "##".
    QString detailedReward;
    QString describe;
    QString img;
    int iConId = 1;
    int index = 0;
    int matchType = 0;
    int allNumber = 0;
    bool isWM = false;
    bool isLight = false;

    BuyIn buyInType = CHIP;
    Amount chipBuyIn;
    qint64 mirrunBuyIn = 0;
    qint64 scoreBuyIn = 0;
    qint64 ticketBuyIn = 0;
    QString oldBuyIn;
    QString nowBuyIn;
    bool isSupportRebuy = false;
    bool isSupportAddon = false;

    Status status = Status::SIGN_UP;
    bool isApply = false;
    bool isEnd = false;
    bool hasResult = true;

    /// Until a player who has signed up may enter, and until the start, as the reply gave them.
    Duration remainTime{};
    Duration remainStartTime{};

    /// When the reply arrived, on the game's clock, which the times above count from.
    Duration listedAt{};

    /// The leaders of a finished run, by place.
    std::vector<Player> playerArr;
};

} // namespace cardora

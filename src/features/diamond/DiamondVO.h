#pragma once

#include <QString>
#include <QStringList>

namespace cardora {

class Value;

/// One row of the diamond ranking; and, class-wide, what every diamond pop-up of either skin shows: the
/// activity's figures from the latest "show" reply and the player's standing in yesterday's ranking.
struct DiamondVO {
    static constexpr int TIERS = 3;
    static constexpr int BLINDS = 6;

    /// The class-wide part. It ends with the login, so that the next player starts from nothing.
    struct Shared {
        QStringList diamondDesc = QStringList(TIERS);
        QStringList diamondExchangeNum = QStringList(TIERS);
        QStringList buttonStatus = QStringList(TIERS);
        QStringList diamondExchangeRule = QStringList(BLINDS);
        QStringList diamondChange = QStringList(BLINDS);
        /// The player's place in yesterday's ranking; -1 after a reply for today.
        int rank = -1;
        /// Yesterday's claim: 0 while the top-three reward is owed, 1 once it is claimed, -1 after today.
        int rankStatus = -1;
    };

    [[nodiscard]] static Shared& shared();

    /// Copies a successful "show" reply. `desc` decides how many tiers are copied and `exchange` how many
    /// blinds; an entry missing from the reply leaves its cell as it was.
    static void copyShowReply(const Value& reply);

    QString nick;
    double diamondNum = 0;
    /// A photo's address, or the number of a built-in face.
    QString pictUrl;
    int uid = 0;
    QString stauts = "1";
    /// "1" for a row of today's ranking, "0" for one of yesterday's.
    QString type;
};

} // namespace cardora

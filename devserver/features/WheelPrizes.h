#pragma once

#include "devserver/features/StoreLedger.h"
#include "devserver/world/World.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// What a prize pays: chips, props to throw, a VIP card by its store id, or goods sent by post to the contact
/// details that the winner gives, which is a big prize.
struct Payout {
    Chips chips = 0;
    int throwables = 0;
    int vipCard = 0;
    bool isBig = false;
};

/// A slot of a prize wheel: the reward id that the client maps to it, its words and picture, its payout, and
/// how often it comes up, in draws out of the wheel's sum of weights.
struct WheelPrize {
    int reward;
    QString text;
    QString picture;
    Payout pays{};
    int weight = 1;
};

/// An account's big prizes won on either wheel, each of which awaits the contact details to send it to.
struct BigPrizes {
    static constexpr std::string_view KEPT_AS = "bigPrizes";

    int won = 0;
    /// The phone numbers given, one for each prize that has them.
    QStringList contacts{};
};

void keep(Keeper& keeper, BigPrizes& prizes);

/// The prize table that a login field names: one entry per slot, slot 1 first, under the root element.
inline QByteArray wheelPrizeTable(const char* root, const std::vector<WheelPrize>& prizes) {
    QByteArray xml = QByteArray("<") + root + ">\n";
    for (int slot = 1; slot <= int(prizes.size()); ++slot) {
        const WheelPrize& prize = prizes[slot - 1];
        xml += QString("  <a><b>%1</b><c>%2</c><d>%3</d><e>%4</e></a>\n")
                   .arg(prize.text.toHtmlEscaped(), prize.picture)
                   .arg(slot)
                   .arg(prize.pays.isBig ? 1 : 0)
                   .toUtf8();
    }
    return xml + "</" + root + ">\n";
}

/// One of the table's prizes, each as often as its weight says.
inline const WheelPrize& drawPrize(Chance& chance, const std::vector<WheelPrize>& prizes) {
    int total = 0;
    for (const WheelPrize& prize : prizes)
        total += prize.weight;
    int drawn = chance.between(1, total);
    for (const WheelPrize& prize : prizes) {
        if ((drawn -= prize.weight) <= 0)
            return prize;
    }
    return prizes.back();
}

/// A spin's reward id: the one that a test has chosen, or one of the table's drawn by its weights. The prize
/// is paid at once.
inline int spinWheel(World& world, Account& account, const std::vector<WheelPrize>& prizes,
                     std::optional<int>& chosen) {
    const int reward = chosen ? *std::exchange(chosen, std::nullopt) : drawPrize(world.chance, prizes).reward;
    const auto prize = std::ranges::find(prizes, reward, &WheelPrize::reward);
    if (prize == prizes.end())
        return reward;
    const Payout& pays = prize->pays;
    if (pays.chips > 0)
        world.changeMoney(account, pays.chips, World::Party::House, World::Tell::Client);
    world.changeGoods(account, World::Good::Prop, pays.throwables, World::Party::House, Prop::THROWABLE);
    if (pays.vipCard != 0)
        grantVipCard(world, account, pays.vipCard, World::Party::House);
    account.state.get<BigPrizes>().won += pays.isBig ? 1 : 0;
    return reward;
}

/// Records where to send the big prize won last; a second sending corrects it. Refused without a big prize.
inline bool recordBigPrizeContact(Account& account, const QString& phone) {
    BigPrizes& prizes = account.state.get<BigPrizes>();
    if (prizes.won == 0 || phone.trimmed().isEmpty())
        return false;
    if (prizes.contacts.size() < prizes.won)
        prizes.contacts.append(phone.trimmed());
    else
        prizes.contacts.back() = phone.trimmed();
    return true;
}

} // namespace cardora::devserver

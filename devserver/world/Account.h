#pragma once

#include "devserver/base/FeatureState.h"
#include "devserver/base/Units.h"
#include "devserver/world/Gifts.h"

#include <QString>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace cardora::devserver {

class Keeper;
class World;
struct Account;

/// The kinds of prop that an account can own.
namespace Prop {
inline constexpr int THROWABLE = 2;
inline constexpr int DOUBLE_EXPERIENCE = 3;
inline constexpr int SMALL_LOUDSPEAKER = 30;
inline constexpr int BIG_LOUDSPEAKER = 32;
/// Pays a tournament's entry; the store lists it among the player's own items.
inline constexpr int INVITATION_CARD = 77;
} // namespace Prop

/// The pair of keys that each login renews. Requests carry them; an outdated pair may only ask for a renewal.
struct Keys {
    QString mtkey{};
    QString skey{};

    bool operator==(const Keys&) const = default;
};

/// What an account holds of chips in hand and in the bank, gold, points and props by kind of `Prop`.
struct Wealth {
    Chips chips = 0;
    Chips bank = 0;
    int gold = 0;
    int points = 0;
    std::map<int, int> props{};
};

/// What an account holds when it is made, its first moves in the ledger.
using Opening = Wealth;

/// What an account holds that the ledger moves: its wealth, its gifts and its scratch tickets. Only the world
/// changes it, each time by a move that its ledger records, and the keeper reads it back from the world's
/// file; a copy would be a second purse, so there is none.
class Holdings {
public:
    Holdings() = default;
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;
    Holdings(Holdings&&) = default;
    Holdings& operator=(Holdings&&) = default;
    ~Holdings() = default;

private:
    friend class World;
    friend struct Account;
    friend void keep(Keeper& keeper, Account& account);

    /// The chips in hand, without those at a table; a kind of prop never held is absent.
    Wealth _wealth{};
    /// In the order that they came.
    std::vector<OwnedGift> _gifts{};
    /// No more than an int, as the client reads it; wide, so that the holdings have no padding for the
    /// keeper to take for a field.
    qint64 _tickets = 0;
};

/// A person or a bot. What only one feature needs goes into `state`, not here.
struct Account {
    Uid uid = 0;
    bool isBot = false;
    QString nick{};
    bool isMale = true;
    /// The number of a built-in face, or the path of a photo on the web server (`Settings::pictureAddress`).
    QString picture = "1";
    QString hometown{};

    Holdings holdings{};
    int vip = 0;
    int giftId = 0;
    int dealerId = 6;

    int experience = 0;
    int wins = 0;
    int losses = 0;
    QString bestHand{};
    Chips biggestWin = 0;
    Chips mostMoney = 0;
    /// The reliefs of the day, which day `reliefDay` is.
    int reliefs = 0;
    std::int64_t reliefDay = 0;

    std::set<Uid> friends{};
    /// For a bot that sits at no table: 0 while it counts as online.
    int daysOffline = 0;
    /// Where it has a seat; 0 for nowhere.
    int tableId = 0;
    int lastTableId = 0;

    /// The device or the social-network token that logs in to it.
    QString identity{};
    QString email{};
    QString passwordDigest{};

    /// Empty for an account without a second password. The question is counted from 1.
    QString secondPasswordDigest{};
    int securityQuestion = 1;
    QString securityAnswer{};

    int logins = 0;
    /// The calendar days of the last login and of the one before it.
    qint64 loginDay = 0;
    qint64 previousLoginDay = 0;
    /// When it was made, in seconds on the servers' calendar.
    qint64 createdAt = 0;
    Keys keys{};
    std::vector<Keys> outdatedKeys{};
    /// The keys that the last renewal replaced, which requests sent before its reply arrived still carry,
    /// and the time until which they are taken.
    Keys replacedKeys{};
    Duration replacedKeysExpire{};

    FeatureState state{};

    /// The chips in hand, without those at a table.
    [[nodiscard]] Chips money() const { return holdings._wealth.chips; }
    [[nodiscard]] Chips bank() const { return holdings._wealth.bank; }
    [[nodiscard]] int gold() const { return holdings._wealth.gold; }
    [[nodiscard]] int points() const { return holdings._wealth.points; }
    [[nodiscard]] int prop(int kind) const {
        const auto held = holdings._wealth.props.find(kind);
        return held == holdings._wealth.props.end() ? 0 : held->second;
    }
    [[nodiscard]] const std::map<int, int>& props() const { return holdings._wealth.props; }
    [[nodiscard]] const std::vector<OwnedGift>& gifts() const { return holdings._gifts; }
    /// How many gifts of that id it holds.
    [[nodiscard]] int giftsOf(int id) const {
        return int(std::ranges::count(holdings._gifts, id, &OwnedGift::id));
    }
    [[nodiscard]] int scratchTickets() const { return int(holdings._tickets); }

    [[nodiscard]] QString gender() const { return isMale ? "m" : "f"; }
    [[nodiscard]] bool holdsKey(const QString& mtkey) const {
        return !mtkey.isEmpty() && mtkey == keys.mtkey;
    }
};

} // namespace cardora::devserver

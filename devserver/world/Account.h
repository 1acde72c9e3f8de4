#pragma once

#include "devserver/base/FeatureState.h"
#include "devserver/base/Units.h"

#include <QString>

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

/// What an account holds when it is made, the only goods that come to it without a move of the ledger.
struct Opening {
    Chips chips = 0;
    Chips bank = 0;
    int gold = 0;
    int points = 0;
    std::map<int, int> props{};
};

/// What an account holds that the ledger moves: chips in hand and in the bank, gold, points and props. Only
/// the world changes it, each time by a move that its ledger records, and the keeper reads it back from the
/// world's file; a copy would be a second purse, so there is none.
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

    /// The chips in hand, without those at a table.
    Chips _money = 0;
    Chips _bank = 0;
    int _gold = 0;
    int _points = 0;
    /// Counts by kind of `Prop`; a kind never held is absent.
    std::map<int, int> _props{};
};

/// A person or a bot. What only one feature needs goes into `state`, not here.
struct Account {
    Uid uid = 0;
    bool isBot = false;
    QString nick{};
    bool isMale = true;
    /// The number of a built-in face, or the address of a photo.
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
    [[nodiscard]] Chips money() const { return holdings._money; }
    [[nodiscard]] Chips bank() const { return holdings._bank; }
    [[nodiscard]] int gold() const { return holdings._gold; }
    [[nodiscard]] int points() const { return holdings._points; }
    [[nodiscard]] int prop(int kind) const {
        const auto held = holdings._props.find(kind);
        return held == holdings._props.end() ? 0 : held->second;
    }
    [[nodiscard]] const std::map<int, int>& props() const { return holdings._props; }

    [[nodiscard]] QString gender() const { return isMale ? "m" : "f"; }
    [[nodiscard]] bool holdsKey(const QString& mtkey) const {
        return !mtkey.isEmpty() && mtkey == keys.mtkey;
    }
};

} // namespace cardora::devserver

#pragma once

#include "devserver/Settings.h"
#include "devserver/base/Calendar.h"
#include "devserver/base/Chance.h"
#include "devserver/base/FeatureState.h"
#include "devserver/base/Scheduler.h"
#include "devserver/world/Account.h"
#include "devserver/world/Broadcaster.h"

#include <optional>

namespace cardora::devserver {

class Table;
struct TableRules;

/// Everything that the servers share: accounts, tables, the clock and the dice.
/// Accounts and tables are never removed, so references to them stay good.
class World {
public:
    explicit World(Settings settings);
    ~World();

    Settings settings;
    Scheduler scheduler;
    /// Every day-bound rule and every date that the servers show comes from it.
    Calendar calendar;
    Chance chance;
    Broadcaster broadcast;
    FeatureState state;
    /// What the house has taken in at the tables, less the relief that it has paid.
    Chips takings = 0;
    /// The account that logged in last; before any login, the one that the first guest will get.
    Account* player = nullptr;
    /// The table that every request for a quick seat gets, when set.
    Table* stagedTable = nullptr;

    /// Gives it the next user id and what it opens with.
    Account& addAccount(Account account, Opening opening = {});
    /// Puts a kept account back under its own user id.
    Account& restoreAccount(Account account);
    /// Called once a kept world has been put back, for what a restart cuts short.
    void onRestore(std::function<void()> mend) { _mends.push_back(std::move(mend)); }
    void restored() {
        for (const auto& mend : _mends)
            mend();
    }
    [[nodiscard]] Account* account(Uid uid);
    [[nodiscard]] Account* findAccount(const std::function<bool(const Account&)>& matches);
    [[nodiscard]] std::map<Uid, Account>& accounts() { return _accounts; }
    void renewKeys(Account& account);
    /// Renews one kind of state of every account that has it, as each day of the calendar begins.
    template <typename State>
    void renewEachDay(std::function<void(State&, Account&)> renew) {
        calendar.onNewDay([this, renew = std::move(renew)](qint64) {
            for (auto& [uid, account] : _accounts) {
                if (State* state = account.state.template find<State>())
                    renew(*state, account);
            }
        });
    }

    Table& addTable(const TableRules& rules);
    [[nodiscard]] Table* table(int id) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Table>>& tables() const { return _tables; }

    /// The chips in hand and at a table together, which is what the client shows.
    [[nodiscard]] Chips balance(const Account& account) const;
    /// Credits chips to the hand and tells the client. Like every move of the ledger, it refuses to carry a
    /// count past what it can hold or below nothing, and a refused move changes nothing and leaves no record.
    /// A credit takes nothing; chips leave an account by a charge, whose refusal its caller must answer.
    bool changeMoney(Account& account, Chips credit);
    /// Credits chips to the hand without telling the client, who asks for them itself.
    bool moveMoney(Account& account, Chips credit);
    /// Takes chips from the hand and tells the client; false, and nothing moved, when the hand is short.
    [[nodiscard]] bool chargeMoney(Account& account, Chips chips);
    /// Takes chips from the hand without telling the client.
    [[nodiscard]] bool takeMoney(Account& account, Chips chips);
    /// Moves chips either way, as a settlement or a grant does, without telling the client.
    [[nodiscard]] bool settleMoney(Account& account, Chips change);
    /// Moves chips from the hand into the bank, or back with a negative amount, without telling the client.
    [[nodiscard]] bool moveToBank(Account& account, Chips chips);
    /// Moves chips from the hand to a seat at a cash table, or back from it; the seat holds them meanwhile.
    [[nodiscard]] bool moveToSeat(Account& account, Chips chips);
    void moveFromSeat(Account& account, Chips chips);
    /// Every change of chips in hand that was not a move to or from a seat, in order. The ledger outlives a
    /// restart with the world that it moved.
    struct MoneyMove {
        Uid uid = 0;
        Chips change = 0;
    };
    [[nodiscard]] const std::vector<MoneyMove>& moneyMoves() const { return _moneyMoves; }

    /// The goods besides chips: gold, points and props, which an account's holdings hold, and gifts and
    /// scratch tickets, which their features hold.
    enum class Good { Gold, Points, Prop, Gift, Ticket };
    struct GoodsMove {
        Uid uid = 0;
        Good good = Good::Gold;
        /// The kind of prop or the gift's id; 0 for the rest.
        int kind = 0;
        qint64 change = 0;
    };
    /// A move of goods that the ledger holds. Only the world makes one, and the gifts and scratch tickets
    /// that their features hold change only by one, so that no good moves without its record.
    class Entry {
    public:
        /// What only the world can make, to make an entry with.
        class Key {
            friend class World;
            Key() = default;
        };

        Entry(Key /*onlyTheWorld*/, Good good, int kind, qint64 change)
            : _good(good), _kind(kind), _change(change) {}
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        [[nodiscard]] Good good() const { return _good; }
        [[nodiscard]] int kind() const { return _kind; }
        [[nodiscard]] qint64 change() const { return _change; }

    private:
        Good _good;
        int _kind;
        qint64 _change;
    };

    /// Credits an account's gold, points or props of a kind; every move of them goes through here or through
    /// a charge, so that the ledger is what moved them. The client hears of points at once, and of gold with
    /// the next balance push.
    bool changeGoods(Account& account, Good good, qint64 credit, int kind = 0);
    /// Takes gold, points or props of a kind; false, and nothing moved, when the account holds too few.
    [[nodiscard]] bool chargeGoods(Account& account, Good good, qint64 count, int kind = 0);
    /// Moves gold, points or props either way, as a grant does.
    [[nodiscard]] bool settleGoods(Account& account, Good good, qint64 change, int kind = 0);
    /// Enters a move of a gift (its id the kind) or of scratch tickets into the ledger, for the feature that
    /// holds them to make with the entry, which so holds every good that moved. The feature tells how many it
    /// holds; the ledger refuses, and records nothing, a move that would leave fewer than none.
    [[nodiscard]] std::optional<Entry> enter(const Account& account, Good good, qint64 change, qint64 held,
                                             int kind = 0);
    /// Uses one prop up; false when there is none.
    [[nodiscard]] bool spendProp(Account& account, int kind);
    /// Every change of goods, in order, for the tests.
    [[nodiscard]] const std::vector<GoodsMove>& goodsMoves() const { return _goodsMoves; }
    /// Puts back the ledger that a kept world wrote, in place of what the seed's making of it recorded.
    void restoreLedger(std::vector<MoneyMove> moneyMoves, std::vector<GoodsMove> goodsMoves) {
        _moneyMoves = std::move(moneyMoves);
        _goodsMoves = std::move(goodsMoves);
    }
    /// Tells the client its chips and currency.
    void pushBalance(const Account& account) const;
    /// Tells the client of a new level, but not of the experience itself.
    void addExperience(Account& account, int gain);

private:
    bool shiftMoney(Account& account, Chips change);
    bool shiftGoods(Account& account, Good good, qint64 change, int kind);
    void record(const Account& account, Good good, qint64 change, int kind);

    std::map<Uid, Account> _accounts;
    std::vector<std::unique_ptr<Table>> _tables;
    std::vector<MoneyMove> _moneyMoves;
    std::vector<GoodsMove> _goodsMoves;
    std::vector<std::function<void()>> _mends;
};

} // namespace cardora::devserver

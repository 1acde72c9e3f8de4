#pragma once

#include "devserver/Settings.h"
#include "devserver/base/Calendar.h"
#include "devserver/base/Chance.h"
#include "devserver/base/FeatureState.h"
#include "devserver/base/Scheduler.h"
#include "devserver/world/Account.h"
#include "devserver/world/Broadcaster.h"
#include "devserver/world/Ledger.h"

#include <QStringList>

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

    using Good = devserver::Good;
    using Party = devserver::Party;
    using Side = devserver::Side;

    /// Whether a move of chips tells the client the new balance at once, or leaves that to the client, who
    /// asks for its chips itself, or to a push that follows.
    enum class Tell { Client, Nobody };

    /// Credits chips to the hand from the side that pays them. Like every move of the ledger, it refuses to
    /// carry a count past what it can hold or below nothing, and a refused move changes nothing and leaves
    /// no record. A credit takes nothing; chips leave an account by a charge, whose refusal its caller must
    /// answer.
    bool changeMoney(Account& account, Chips credit, Side from, Tell tell);
    /// Takes chips from the hand for the house; false, and nothing moved, when the hand is short.
    [[nodiscard]] bool chargeMoney(Account& account, Chips chips, Tell tell);
    /// Moves chips either way between the hand and the side that settles them, as a grant or a stake and
    /// its win do, without telling the client.
    [[nodiscard]] bool settleMoney(Account& account, Chips change, Side with);
    /// Moves chips from one player's hand to another's, as a gift between friends does, each move naming the
    /// other account, and tells the giver its balance; the receiver hears of it when it asks. False, and
    /// nothing moved, when the giver is short or the receiver can hold no more.
    [[nodiscard]] bool passMoney(Account& giver, Account& receiver, Chips chips);
    /// Moves chips from the hand into the bank, or back with a negative amount, without telling the client.
    [[nodiscard]] bool moveToBank(Account& account, Chips chips);
    /// Moves chips from the hand to a seat at a cash table, whose chips the ledger then holds as the seat's;
    /// false, and nothing moved, when the hand is short.
    [[nodiscard]] bool moveToSeat(Account& account, Chips chips);
    /// Moves the seat's chips back to the hand.
    void moveFromSeat(Account& account, Chips chips);
    /// Enters a change of the chips that the table holds for the account, which the table makes: `Good::Seat`
    /// at a cash table, `Good::Stack` in a match; a bet, a pot won, a price paid at the seat.
    void moveAtTable(const Account& account, Good good, Chips change, Party party);
    /// Enters chips that one seat gave another at the same table, each move naming the other account.
    void passAtTable(const Account& giver, const Account& receiver, Good good, Chips chips);

    /// Credits an account's gold, points, props of a kind or scratch tickets; every move of them goes through
    /// here or through a charge, so that the ledger is what moved them. The client hears of points at once,
    /// and of gold with the next balance push.
    bool changeGoods(Account& account, Good good, qint64 credit, Side from, int kind = 0);
    /// Takes gold, points, props of a kind or scratch tickets; false, and nothing moved, when the account
    /// holds too few.
    [[nodiscard]] bool chargeGoods(Account& account, Good good, qint64 count, int kind = 0);
    /// Moves gold, points, props or scratch tickets either way between the account and the side that
    /// settles them, as a grant does.
    [[nodiscard]] bool settleGoods(Account& account, Good good, qint64 change, int kind, Side with);
    /// Puts a gift into the account's holdings, one more of its id in the ledger, from the side that gives
    /// it: the house that sells or grants it.
    bool giveGift(Account& account, OwnedGift gift, Side from);
    /// A gift that the giver bought of the house passes to the receiver, who holds it as presented: the
    /// giver's moves take it in from the house and give it on, naming the receiver, whose move names the
    /// giver.
    bool passGift(Account& giver, Account& receiver, OwnedGift gift);
    /// Takes that gift of the account's out of its holdings.
    void takeGift(Account& account, std::vector<OwnedGift>::const_iterator gift);
    /// Uses one prop up; false when there is none.
    [[nodiscard]] bool spendProp(Account& account, int kind);

    /// Every move of every good, in order, from each account's opening on. The ledger outlives a restart
    /// with the world that it moved.
    [[nodiscard]] const std::vector<LedgerMove>& ledger() const { return _ledger; }
    /// What the house has taken in, less what it has paid out: the chips of every move whose other side it
    /// is, and what a world kept before the ledger named the house had taken.
    [[nodiscard]] Chips takings() const { return _houseOpening + _houseMoves; }
    /// Puts back the ledger that a kept world wrote, in place of what the seed's making of it recorded, and
    /// the house's takings that it kept.
    void restoreLedger(std::vector<LedgerMove> ledger, Chips takings);
    /// Sums the ledger up at a checkpoint: one move for each account, good, kind and other side, which its
    /// moves add up to, in place of them all. Every account's goods, the house's takings and what openings
    /// and purchases brought replay from it as they did from the moves.
    void compactLedger();
    /// Tells the account's goods apart from what its opening and its moves in the ledger add up to, one line
    /// for each good that differs, and the world's chips apart from what openings and purchases brought it;
    /// nothing when they agree. The chips at a table are the seat's.
    [[nodiscard]] QStringList unreplayed() const;
    /// Credits that the ledger refused, which a caller took for paid: each a fault of the servers.
    [[nodiscard]] const QStringList& refusedCredits() const { return _refusedCredits; }

    /// Tells the client its chips and currency.
    void pushBalance(const Account& account) const;
    /// Tells the client of a new level, but not of the experience itself.
    void addExperience(Account& account, int gain);

private:
    bool shiftMoney(Account& account, Chips change, Side side);
    bool shiftGoods(Account& account, Good good, qint64 change, int kind, Side side);
    void record(const Account& account, Good good, qint64 change, int kind, Side side);
    /// Tells the moves between two players apart where what one gave is not what the other took in.
    [[nodiscard]] QStringList unmatched() const;
    /// Tells the chips that the world holds apart from what openings and purchases brought it, if they
    /// differ.
    [[nodiscard]] QString unsummed() const;
    /// The account's goods by good and kind, those at its table included; a count of none is left out.
    [[nodiscard]] std::map<std::pair<Good, int>, qint64> holdingsOf(const Account& account) const;
    /// Counts a credit that the ledger refused, and says so in the log.
    bool refused(const Account& account, Good good, qint64 credit);

    std::map<Uid, Account> _accounts;
    std::vector<std::unique_ptr<Table>> _tables;
    std::vector<LedgerMove> _ledger;
    Chips _houseMoves = 0;
    Chips _houseOpening = 0;
    QStringList _refusedCredits;
    std::vector<std::function<void()>> _mends;
};

} // namespace cardora::devserver

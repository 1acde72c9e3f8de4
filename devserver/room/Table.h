#pragma once

#include "devserver/Settings.h"
#include "devserver/room/Croupier.h"
#include "devserver/room/Seat.h"
#include "devserver/room/TableRules.h"
#include "devserver/wire/Connection.h"
#include "devserver/world/Ledger.h"

#include <set>

namespace cardora::devserver {

class World;

/// One table: who sits at it, who watches it, and the chips that come and go between hands. Its croupier
/// plays the hands while somebody is there to see them, and a sit-and-go to its end.
class Table {
public:
    Table(World& world, int id, TableRules rules);
    Table(const Table&) = delete;

    TableRules rules;
    /// Those whom the owner has thrown out.
    std::set<Uid> banned;
    /// At a match: told of each player who has lost the last chip, before the seat is given up.
    std::function<void(Table&, Seat&)> onOut{};
    /// At a match: told once the seats are tidied between hands, before the next hand is dealt.
    std::function<void(Table&)> onTidied{};
    /// A match's table whose players have moved on or finished: it seats nobody again.
    bool isClosed = false;
    /// A sit-and-go's table whose match has begun: it plays on, and whoever enters the tier next sits at
    /// another.
    bool isUnderWay = false;
    /// A match's table deals no hand before its match has begun, so that no chip is won or lost before it.
    bool isAwaitingStart = false;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] World& world() const { return _world; }
    [[nodiscard]] Croupier& croupier() { return _croupier; }

    /// Null for an empty seat and for an id that is no seat.
    [[nodiscard]] Seat* seat(int id);
    [[nodiscard]] Seat* seatOf(Uid uid);
    /// The taken seats, in order.
    [[nodiscard]] std::vector<Seat*> seats();
    [[nodiscard]] int playerCount() const { return static_cast<int>(_seats.size()); }
    [[nodiscard]] bool hasFreeSeat() const { return playerCount() < rules.seats; }

    /// Shows the table to a logged-in link, in place of the account's earlier one.
    void admit(const ConnectionRef& connection);
    /// Stands the account up and closes its link.
    void dismiss(Uid uid);
    void kick(Uid uid);
    [[nodiscard]] bool isWatched();
    [[nodiscard]] bool isWatchedBy(Uid uid);
    /// Whether its croupier deals: while somebody watches, and at a sit-and-go under way whoever watches, as
    /// its places and prizes hang on the end; an absent player's seat is folded on time.
    [[nodiscard]] bool playsOn();

    void send(Uid uid, const Packet& packet) const;
    void sendToAll(const Packet& packet) const;
    void sendToEach(const std::function<Packet(const Account&)>& packetFor) const;

    /// Gives the code of the refusal, if any.
    std::optional<int> sitDown(Account& account, int seatId, Chips buyIn);
    /// Seats the account with the chips of a match, which its own money does not pay for.
    void seatForMatch(Account& account, int seatId, Chips chips);
    [[nodiscard]] bool isMatch() const { return rules.roomType != TableRules::CASH_TABLE; }
    /// The room server at which the table is reached: a match's own, or that of the cash tables.
    [[nodiscard]] int serverPort() const { return rules.serverPort != 0 ? rules.serverPort : ROOM_PORT; }
    void stand(Seat& seat);
    /// At a match, between hands: moves the player, with the chips and the link, to a seat of another table,
    /// which shows itself to the player as it does at a login.
    void moveTo(Seat& seat, Table& other, int seatId);
    /// Changes the seat's chips between hands or at a hand's side, which the other party pays or takes.
    void changeChips(Seat& seat, Chips change, Party party);
    /// Enters a change of the seat's chips that the hand or the table made into the ledger.
    void enterChips(const Seat& seat, Chips change, Party party) const;
    /// Moves chips from one seat to another, as a player's gift at the table does.
    void passChips(Seat& giver, Seat& receiver, Chips chips);
    void markAway(Seat& seat);
    void markBack(Seat& seat);
    /// Between hands: stands up those who asked for it, and refills or stands up those without chips.
    void tidySeats();

private:
    [[nodiscard]] std::optional<int> refusalOf(const Account& account, int seatId, Chips buyIn) const;
    void buyIn(Seat& seat, Chips chips);
    Seat& placeForMatch(Account& account, int seatId, Chips chips);
    void grantRelief(Account& account);

    World& _world;
    int _id;
    std::map<int, Seat> _seats;
    std::map<Uid, ConnectionRef> _viewers;
    Croupier _croupier;
};

} // namespace cardora::devserver

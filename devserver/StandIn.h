#pragma once

#include "devserver/control/Grants.h"
#include "devserver/control/Journal.h"
#include "devserver/control/Overrides.h"
#include "devserver/http/Site.h"
#include "devserver/links/Proxy.h"
#include "devserver/room/Table.h"
#include "devserver/wire/Outbox.h"
#include "devserver/world/WorldFile.h"

namespace cardora::devserver {

/// A bot at a staged table.
struct Opponent {
    int seat = 0;
    /// Half the largest buy-in when 0. It need not be within the table's limits.
    Chips chips = 0;
    /// Its moves, turn after turn and hand after hand; after them it checks or calls.
    std::deque<Move> moves{};
    /// A made-up name when empty.
    QString nick{};
};

/// A table set up for a test.
struct Stage {
    TableRules rules{};
    std::vector<Opponent> opponents{{.seat = 2}, {.seat = 6}};
    /// The scripts of its first hands.
    std::vector<Deal> deals{};
};

/// All the game's servers without their sockets: requests, bytes and clock ticks go in, replies and bytes
/// come out. Its callbacks run inside its own calls and must not call back into it. Each request, packet and
/// tick is a unit of work: in a world kept in a file, what it changed is written before its replies and
/// pushes go out.
class StandIn {
public:
    /// Throws with a sentence that names the world's file when it cannot be read.
    explicit StandIn(Settings settings = {});
    ~StandIn();

    // What a transport drives.

    /// `onReply` is called at once, from a later `advance`, or never.
    void request(const HttpRequest& request, std::function<void(const HttpReply&)> onReply);
    /// Null when nothing listens there. The client ends the connection with its `hangUp`.
    [[nodiscard]] ConnectionRef connect(const QString& host, int port, Peer peer);
    void receive(const ConnectionRef& connection, const QByteArray& bytes);
    void advance(Duration step);
    /// Moves the servers' dates a day on, as a player's next day; what a day allows is renewed.
    void advanceDay();
    /// Ends the servers as a kill would, every connection with them, and starts them again on the same file:
    /// what the world kept comes back, and a world in memory starts afresh. The journal starts empty; the
    /// overrides stay.
    void restart();

    // What a test controls.

    [[nodiscard]] World& world();
    [[nodiscard]] Site& site();
    [[nodiscard]] Journal& journal();
    /// The account that logged in last; before any login, the one that the first guest will get.
    [[nodiscard]] Account& player() { return *world().player; }

    /// Changes a field of the next login reply. An absent value removes the field.
    void nextLogin(const QString& field, const Value& value) { site().nextLoginField(field, value); }
    /// Gives the guest, or another account, goods as the servers grant them; a new account holds none.
    void grant(const Goods& goods) { grant(player(), goods); }
    void grant(Account& account, const Goods& goods);
    /// Makes the guest, or another account, hold these figures, moved by the ledger as the servers move them.
    void hold(const Holding& holding) { hold(player(), holding); }
    void hold(Account& account, const Holding& holding);
    /// Makes a table that every request for a quick seat gets from now on.
    Table& stage(const Stage& stage = {});

    /// Overrides "mod/act", a path such as "mobile.php", or "*" for every request.
    Override& on(const QString& operation) { return _overrides.add(operation); }
    Override& on(Link link, int command) { return on(commandName(link, command)); }
    void restore(const QString& operation) { _overrides.remove(operation); }
    void restore(Link link, int command) { restore(commandName(link, command)); }
    void restoreAll() { _overrides.clear(); }

    /// Sends a packet on every connection to one server.
    void push(Link link, const Packet& packet);
    /// Closes every connection to one server.
    void drop(Link link);
    /// The next packet of this command that the server sends is lost, as the link that it goes on breaks.
    void breakOnSending(Link link, int command) { _overrides.breakOnSending(link, command); }
    [[nodiscard]] bool isConnected(Link link) const;
    /// Whether one of the proxy's two ports takes new connections.
    void setListening(int port, bool isListening);

private:
    struct Core;

    [[nodiscard]] std::optional<HttpReply> answer(const Form& form, const Override& override);
    /// Runs one unit of work, and keeps what it changed before anything that it sent goes out.
    void work(const std::function<void()>& unit);

    Overrides _overrides;
    Outbox _outbox;
    std::unique_ptr<WorldFile> _file;
    std::unique_ptr<Core> _core;
    std::map<int, bool> _isListening;
};

} // namespace cardora::devserver

/*
 * Drives the servers from plain calls: a request, a packet or a clock step holds the outbox,
 * changes the world, writes the change to the file if there is one, and then releases what was
 * queued. The world, journal, site and proxy live in one Core, which a restart destroys and
 * rebuilds, while the overrides, the outbox, the open file and the listening ports outlast it.
 * References taken from `world()`, `site()` or `journal()` therefore end with a restart.
 */
#include "devserver/StandIn.h"

#include "devserver/features/Features.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/room/TournamentTables.h"
#include "devserver/world/Population.h"
#include "devserver/world/WorldKeeper.h"

namespace cardora::devserver {

namespace {

constexpr int BUY_INS_OF_AN_OPPONENT = 5;
constexpr Duration REPLACED_KEYS_GRACE = std::chrono::seconds(2);

// The bot buys in for the least the table takes, and its stack is corrected afterwards, which is
// how a stack outside the table's limits becomes possible. With buy-ins from 400 to 2,000 and no
// chips asked for, it sits down with 400 and is then given 600 to reach 1,000.
void seatOpponent(Table& table, const Opponent& opponent) {
    const TableRules& rules = table.rules;
    Account& bot = addResidentAt(table.world(), table, BUY_INS_OF_AN_OPPONENT * rules.maxBuyIn());
    if (!opponent.nick.isEmpty()) {
        bot.nick = opponent.nick;
    }
    // `sitDown` gives something truthy when it refuses, so this branch is the failure.
    if (table.sitDown(bot, opponent.seat, rules.minBuyIn())) {
        throw std::invalid_argument("an opponent's seat is taken or does not exist");
    }
    Seat& seat = *table.seat(opponent.seat);
    // The house makes up the stack that the test asks for.
    const Chips stack = opponent.chips > 0 ? opponent.chips : rules.maxBuyIn() / 2;
    // The change is negative when the stack asked for is below the smallest buy-in.
    table.changeChips(seat, stack - seat.chips, Party::House);
    seat.moves = opponent.moves;
    seat.isScripted = true;
}

} // namespace

/// The world and the servers that stand on it, which a restart makes anew.
struct StandIn::Core {
    Core(Settings settings, Overrides& overrides, WorldFile* file)
        : world(std::move(settings)), journal(world.settings), site(world, journal),
          proxy(world, overrides, journal) {
        populate(world);
        world.state.get<TournamentBook>() =
            TournamentBook(world.settings.firstTournamentIn, world.settings.tournamentsApart);
        TournamentTables::keepTime(world);
        addFeatures(site);
        if (file) {
            // Restoring comes last, so that the kept state is laid over a world that already has
            // its residents, tournaments and features.
            keeper.emplace(world, *file);
            keeper->restore();
        }
    }

    // Members are built in this order and destroyed in reverse: the journal, site and proxy are
    // made from the world, and the keeper goes before the world it was given.
    World world;
    Journal journal;
    Site site;
    Proxy proxy;
    std::optional<WorldKeeper> keeper;
};

namespace {

/// A kept world starts again from the seed that first made it.
Settings withKeptSeed(Settings settings, const WorldFile* file) {
    // A file without a seed leaves the one in the settings. This has to be settled before the Core
    // is made, as the world is populated while it is constructed.
    if (file)
        settings.seed = WorldKeeper::seedIn(*file).value_or(settings.seed);
    return settings;
}

} // namespace

StandIn::StandIn(Settings settings)
    : _file(settings.worldFile.isEmpty() ? nullptr : std::make_unique<WorldFile>(settings.worldFile)),
      _core(std::make_unique<Core>(withKeptSeed(std::move(settings), _file.get()), _overrides, _file.get())),
      _isListening{{world().settings.proxyPort, true}, {world().settings.spareProxyPort, true}} {}

StandIn::~StandIn() = default;

World& StandIn::world() {
    return _core->world;
}

Site& StandIn::site() {
    return _core->site;
}

Journal& StandIn::journal() {
    return _core->journal;
}

bool StandIn::isConnected(Link link) const {
    return !_core->proxy.connections(link).empty();
}

void StandIn::work(const std::function<void()>& unit) {
    _outbox.hold();
    try {
        // A new day is noticed first, so that the unit already runs with the day's renewals done.
        world().calendar.look();
        unit();
        if (_core->keeper)
            _core->keeper->commit();
    } catch (...) {
        // A unit that throws is not committed, but the hold still ends with it.
        _outbox.release();
        throw;
    }
    _outbox.release();
}

void StandIn::receive(const ConnectionRef& connection, const QByteArray& bytes) {
    work([&] { _core->proxy.receive(connection, bytes); });
}

void StandIn::hold(Account& account, const Holding& holding) {
    // Unqualified, the name would find this member instead of the free function.
    work([&] { devserver::hold(world(), account, holding); });
}

void StandIn::grant(Account& account, const Goods& goods) {
    work([&] { devserver::grant(world(), account, goods); });
}

void StandIn::advanceDay() {
    work([this] { world().calendar.advanceDay(); });
}

// The settings are copied out first because they live in the world that is about to go. The old
// Core is gone before the new one reads the same file. The copied settings already carry the kept
// seed.
void StandIn::restart() {
    Settings settings = world().settings;
    _core->proxy.closeAll();
    _core.reset();
    _core = std::make_unique<Core>(std::move(settings), _overrides, _file.get());
}

void StandIn::request(const HttpRequest& request, std::function<void(const HttpReply&)> onReply) {
    _outbox.hold();
    world().calendar.look();
    World& world = this->world();
    Journal& journal = this->journal();
    const Form form(request);
    journal.noteRequest(form);
    const Override override = _overrides.next(form.operation());
    const Duration wait = override.waitFrom(world.scheduler.now());
    // A held-back answer is still worked out on arrival, as a slow server's is: the keys that the request
    // carries are judged as they stood when it was sent, and a request that the client gives up on has
    // had its effect all the same. Requests that set off before a renewal's reply came carry the keys
    // that it replaced, which are therefore taken for a little longer.
    const Uid uid = form.integer("uid");
    const Account* caller = world.account(uid);
    // Copied, not referred to, because answering may replace the account's keys in place.
    const Keys keysBefore = caller ? caller->keys : Keys{};
    const auto reply = answer(form, override);
    if (Account* account = world.account(uid); reply && account && account->keys != keysBefore) {
        account->replacedKeys = keysBefore;
        // The grace counts from when the reply goes out: an answer held back for 3 seconds keeps
        // the old keys for 5, an immediate one for 2.
        account->replacedKeysExpire = world.scheduler.now() + wait + REPLACED_KEYS_GRACE;
    }
    if (_core->keeper)
        _core->keeper->commit();
    _outbox.release();
    if (!reply) {
        return;
    }
    if (wait <= Duration::zero()) {
        onReply(*reply);
    } else {
        // The reply and the callback are captured by copy, as they outlive this call.
        world.scheduler.after(wait, [=] { onReply(*reply); });
    }
}

void StandIn::advance(Duration step) {
    _outbox.hold();
    const bool hasRun = world().scheduler.advance(step);
    world().calendar.look();
    if (hasRun && _core->keeper)
        _core->keeper->commit();
    _outbox.release();
}

ConnectionRef StandIn::connect(const QString& host, int port, Peer peer) {
    // A port that was never listed reads as false and is refused. The peer is wrapped so that what
    // is sent to it passes through the outbox.
    return host == HOST && _isListening[port] ? _core->proxy.accept(_outbox.wrap(std::move(peer))) : nullptr;
}

Table& StandIn::stage(const Stage& stage) {
    World& world = this->world();
    Table& table = world.addTable(stage.rules);
    for (const Opponent& opponent : stage.opponents) {
        seatOpponent(table, opponent);
    }
    for (const Deal& deal : stage.deals) {
        table.croupier().script(deal);
    }
    // The latest staged table wins; earlier ones stay in the world.
    world.stagedTable = &table;
    return table;
}

void StandIn::push(Link link, const Packet& packet) {
    for (const ConnectionRef& connection : _core->proxy.connections(link)) {
        connection->send(packet);
    }
}

void StandIn::drop(Link link) {
    for (const ConnectionRef& connection : _core->proxy.connections(link)) {
        connection->close();
    }
}

void StandIn::setListening(int port, bool isListening) {
    _isListening[port] = isListening;
}

// Only the usual outcome reaches the site, so an overridden request changes nothing there. An
// empty result means silence: `request` then never calls back.
std::optional<HttpReply> StandIn::answer(const Form& form, const Override& override) {
    const HttpReply unreachable{.status = HttpReply::NO_CONNECTION};
    switch (override.outcome()) {
    case Outcome::Usual:
        return form.request().url.startsWith(site().address()) ? site().answer(form) : unreachable;
    case Outcome::Reply: return HttpReply{.body = override.bytes()};
    case Outcome::Refusal: return HttpReply{.status = override.code()};
    case Outcome::Drop: return unreachable;
    case Outcome::Silence: break;
    }
    return std::nullopt;
}

} // namespace cardora::devserver

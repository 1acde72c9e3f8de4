#include "devserver/StandIn.h"

#include "devserver/features/Features.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/world/Population.h"

namespace cardora::devserver {

namespace {

constexpr int BUY_INS_OF_AN_OPPONENT = 5;
constexpr Duration REPLACED_KEYS_GRACE = std::chrono::seconds(2);

void seatOpponent(Table& table, const Opponent& opponent) {
    const TableRules& rules = table.rules;
    Account& bot = addResidentAt(table.world(), table, BUY_INS_OF_AN_OPPONENT * rules.maxBuyIn());
    if (!opponent.nick.isEmpty()) {
        bot.nick = opponent.nick;
    }
    if (table.sitDown(bot, opponent.seat, rules.minBuyIn())) {
        throw std::invalid_argument("an opponent's seat is taken or does not exist");
    }
    Seat& seat = *table.seat(opponent.seat);
    seat.chips = opponent.chips > 0 ? opponent.chips : rules.maxBuyIn() / 2;
    seat.moves = opponent.moves;
    seat.isScripted = true;
}

} // namespace

StandIn::StandIn(Settings settings)
    : _world(std::move(settings)), _journal(_world.settings), _site(_world, _journal),
      _proxy(_world, _overrides, _journal), _isListening{{_world.settings.proxyPort, true},
                                                         {_world.settings.spareProxyPort, true}} {
    populate(_world);
    _world.state.get<TournamentBook>() = TournamentBook(_world.settings.firstTournamentIn);
    addFeatures(_site);
}

void StandIn::request(const HttpRequest& request, std::function<void(const HttpReply&)> onReply) {
    _world.calendar.look();
    const Form form(request);
    _journal.noteRequest(form);
    const Override override = _overrides.next(form.operation());
    // A held-back answer is still worked out on arrival, as a slow server's is: the keys that the request
    // carries are judged as they stood when it was sent, and a request that the client gives up on has
    // had its effect all the same. Requests that set off before a renewal's reply came carry the keys
    // that it replaced, which are therefore taken for a little longer.
    const Uid uid = form.integer("uid");
    const Account* caller = _world.account(uid);
    const Keys keysBefore = caller ? caller->keys : Keys{};
    const auto reply = answer(form, override);
    if (!reply) {
        return;
    }
    if (Account* account = _world.account(uid); account && account->keys != keysBefore) {
        account->replacedKeys = keysBefore;
        account->replacedKeysExpire = _world.scheduler.now() + override.wait() + REPLACED_KEYS_GRACE;
    }
    if (override.wait() == Duration::zero()) {
        onReply(*reply);
    } else {
        _world.scheduler.after(override.wait(), [=] { onReply(*reply); });
    }
}

void StandIn::advance(Duration step) {
    _world.scheduler.advance(step);
    _world.calendar.look();
}

ConnectionRef StandIn::connect(const QString& host, int port, Peer peer) {
    return host == HOST && _isListening[port] ? _proxy.accept(std::move(peer)) : nullptr;
}

Table& StandIn::stage(const Stage& stage) {
    Table& table = _world.addTable(stage.rules);
    for (const Opponent& opponent : stage.opponents) {
        seatOpponent(table, opponent);
    }
    for (const Deal& deal : stage.deals) {
        table.croupier().script(deal);
    }
    _world.stagedTable = &table;
    return table;
}

void StandIn::push(Link link, const Packet& packet) {
    for (const ConnectionRef& connection : _proxy.connections(link)) {
        connection->send(packet);
    }
}

void StandIn::drop(Link link) {
    for (const ConnectionRef& connection : _proxy.connections(link)) {
        connection->close();
    }
}

void StandIn::setListening(int port, bool isListening) {
    _isListening[port] = isListening;
}

std::optional<HttpReply> StandIn::answer(const Form& form, const Override& override) {
    const HttpReply unreachable{.status = HttpReply::NO_CONNECTION};
    switch (override.outcome()) {
    case Outcome::Usual:
        return form.request().url.startsWith(_site.address()) ? _site.answer(form) : unreachable;
    case Outcome::Reply: return HttpReply{.body = override.bytes()};
    case Outcome::Refusal: return HttpReply{.status = override.code()};
    case Outcome::Drop: return unreachable;
    case Outcome::Silence: break;
    }
    return std::nullopt;
}

} // namespace cardora::devserver

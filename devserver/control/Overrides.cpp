/*
 * Holds a queue of replaced answers under each name and gives out at most one for each request or
 * command. Callers shape an entry through the reference that `add` returns, while `next` hands
 * back a copy whose use is already counted, so later changes to the queue do not reach it. Breaks
 * on sending are kept apart from the queues and are used up singly.
 */
#include "devserver/control/Overrides.h"

#include "devserver/wire/Packet.h"
#include "platform/core/Value.h"

#include <array>

namespace cardora::devserver {

Override& Override::reply(const Value& body) {
    return become(Outcome::Reply, body.toString().toUtf8());
}

Override& Override::reply(const Packet& packet) {
    return become(Outcome::Reply, packet.bytes());
}

Override& Override::rubbish() {
    return become(Outcome::Reply, "<b>Fatal error {{ in line 7");
}

Override& Override::refuse(int code) {
    _code = code;
    return become(Outcome::Refusal);
}

Override& Override::silence() {
    return become(Outcome::Silence);
}

Override& Override::drop() {
    return become(Outcome::Drop);
}

Override& Override::delay(Duration wait) {
    _wait = wait;
    return *this;
}

Override& Override::holdUntil(Duration moment) {
    _heldUntil = moment;
    return *this;
}

Override& Override::times(int count) {
    _usesLeft = count;
    return *this;
}

// Sets outcome and bytes together, so of several outcomes chained the last one wins and leaves no
// bytes of an earlier reply. The waits and the number of uses stay as set.
Override& Override::become(Outcome outcome, QByteArray bytes) {
    _outcome = outcome;
    _bytes = std::move(bytes);
    return *this;
}

Override& Overrides::add(const QString& name) {
    std::list<Override>& queue = _queues[name];
    // An unlimited entry would be taken every time and hide all that follow it, so it makes way
    // for the new one. Limited entries stay in line.
    queue.remove_if([](const Override& override) { return !override._usesLeft; });
    return queue.emplace_back();
}

Override Overrides::next(const QString& operation) {
    const std::optional<Override> own = take(operation);
    // The entry for any request is taken only if the operation has none left of its own, so its
    // uses are not spent needlessly.
    return own ? *own : take(ANY_REQUEST).value_or(Override());
}

Override Overrides::next(Link link, int command) {
    return take(commandName(link, command)).value_or(Override());
}

bool Overrides::breaksOn(Link link, int command) {
    const auto found = _breaks.find({link, command});
    if (found == _breaks.end()) {
        return false;
    }
    // Erasing by iterator removes one break; erasing by key would remove all those set for this
    // packet.
    _breaks.erase(found);
    return true;
}

std::optional<Override> Overrides::take(const QString& name) {
    const auto found = _queues.find(name);
    if (found == _queues.end()) {
        return std::nullopt;
    }
    // Spent entries stay in the list at zero and are passed over. After `times(2)` and then an
    // unlimited entry, two calls take the first and the third call reaches the second.
    for (Override& override : found->second) {
        if (!override._usesLeft) {
            return override;
        }
        if (*override._usesLeft > 0) {
            --*override._usesLeft;
            return override;
        }
    }
    return std::nullopt;
}

QString commandName(Link link, int command) {
    constexpr std::array LINK_NAMES{"proxy", "room", "broadcast", "slot"};
    return QString("%1 0x%2").arg(LINK_NAMES[static_cast<int>(link)], QString::number(command, 16).toUpper());
}

} // namespace cardora::devserver

#pragma once

#include "devserver/base/Units.h"
#include "devserver/wire/Commands.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <set>

namespace cardora {
class Value;
}

namespace cardora::devserver {

class Packet;

enum class Outcome { Usual, Reply, Refusal, Silence, Drop };

/// What happens to an operation or a command in place of its usual answer. The setters chain, and it holds
/// until it is restored, unless `once` or `times` limits it.
class Override {
public:
    /// A text goes as it stands, anything else as JSON.
    Override& reply(const Value& body);
    Override& reply(const Packet& packet);
    /// Bytes that are neither JSON, XML nor a packet.
    Override& rubbish();
    /// An operation fails with this HTTP status. A room request gets its refusal packet with this code;
    /// a command that has none loses its connection.
    Override& refuse(int code = 500);
    /// No answer ever comes.
    Override& silence();
    /// The connection breaks.
    Override& drop();
    /// Holds back whatever else happens, the usual answer included. An HTTP answer is worked out on arrival
    /// and sent late; a packet's effect comes late too.
    Override& delay(Duration wait);
    /// Holds back whatever else happens until that moment of the scheduler's clock, as a server that has
    /// stalled answers what came meanwhile once it goes on.
    Override& holdUntil(Duration moment);
    Override& times(int count);
    Override& once() { return times(1); }

    [[nodiscard]] Outcome outcome() const { return _outcome; }
    [[nodiscard]] const QByteArray& bytes() const { return _bytes; }
    [[nodiscard]] int code() const { return _code; }
    [[nodiscard]] Duration wait() const { return _wait; }
    /// How long an answer that comes at this moment is held back.
    [[nodiscard]] Duration waitFrom(Duration now) const { return std::max(_wait, _heldUntil - now); }

private:
    friend class Overrides;

    Override& become(Outcome outcome, QByteArray bytes = {});

    Outcome _outcome = Outcome::Usual;
    QByteArray _bytes;
    int _code = 0;
    Duration _wait{};
    Duration _heldUntil{};
    std::optional<int> _usesLeft;
};

/// The overrides by name. Those of one name apply in the order set, and a new one replaces an unlimited one.
class Overrides {
public:
    /// Stands for every HTTP request that has no override of its own.
    static constexpr QLatin1String ANY_REQUEST{"*"};

    Override& add(const QString& name);
    void remove(const QString& name) { _queues.erase(name); }
    void clear() {
        _queues.clear();
        _breaks.clear();
    }

    /// Uses up the next one; without any, the answer is the usual one.
    Override next(const QString& operation);
    Override next(Link link, int command);

    /// The next packet of this command that a server sends breaks its link instead of going out.
    void breakOnSending(Link link, int command) { _breaks.insert({link, command}); }
    /// Uses up a break set for this packet.
    bool breaksOn(Link link, int command);

private:
    std::optional<Override> take(const QString& name);

    std::map<QString, std::list<Override>> _queues;
    std::multiset<std::pair<Link, int>> _breaks;
};

/// Such as "room 0x1003".
[[nodiscard]] QString commandName(Link link, int command);

} // namespace cardora::devserver

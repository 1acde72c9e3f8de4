#pragma once

#include "devserver/wire/Connection.h"

#include <map>

namespace cardora {
class Value;
}

namespace cardora::devserver {

/// Pushes messages to those whose broadcast link is up. A message for anybody else is dropped.
class Broadcaster {
public:
    /// Takes a logged-in link, and ends the account's earlier one with the double-login notice.
    void attach(const ConnectionRef& connection);
    [[nodiscard]] bool reaches(Uid uid) const;

    void tell(Uid uid, int type, const Packet& fields = Packet::fields()) const;
    void tell(Uid uid, int type, const Value& json) const;
    void tellEverybody(int type, const Packet& fields = Packet::fields()) const;
    void tellEverybody(int type, const Value& json) const;

private:
    std::map<Uid, ConnectionRef> _links;
};

} // namespace cardora::devserver

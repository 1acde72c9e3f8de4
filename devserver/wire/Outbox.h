#pragma once

#include "devserver/wire/Connection.h"

#include <functional>
#include <vector>

namespace cardora::devserver {

/// Holds what the servers send while a unit of work runs, and lets it go in order once the work has been
/// kept, so that no client hears of a change that a kill could still undo.
class Outbox {
public:
    /// A peer whose calls wait while the outbox is held.
    [[nodiscard]] Peer wrap(Peer peer) {
        return {[this, onBytes = std::move(peer.onBytes)](const QByteArray& bytes) {
                    if (onBytes)
                        pass([onBytes, bytes] { onBytes(bytes); });
                },
                [this, onClosed = std::move(peer.onClosed)] {
                    if (onClosed)
                        pass(onClosed);
                }};
    }

    void hold() { ++_holds; }
    void release() {
        if (--_holds > 0)
            return;
        for (const auto& call : std::exchange(_held, {}))
            call();
    }

private:
    void pass(std::function<void()> call) {
        if (_holds > 0)
            _held.push_back(std::move(call));
        else
            call();
    }

    int _holds = 0;
    std::vector<std::function<void()>> _held;
};

} // namespace cardora::devserver

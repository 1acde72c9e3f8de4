#pragma once

#include <QString>

namespace cardora {

/// Why a transfer or a connection attempt failed.
struct NetError {
    enum class Kind {
        Io,       ///< refused, unreachable, cut off, stalled, or answered with an error status
        Security, ///< the peer could not be trusted, or the platform does not allow the address
    };

    Kind kind = Kind::Io;
    QString text;
};

} // namespace cardora

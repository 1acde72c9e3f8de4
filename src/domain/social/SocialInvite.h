#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace cardora {

/// An invitation to the game, for friends on the social network.
struct SocialInvite {
    QString message;

    /// The friends who are not to be offered, joined by commas.
    QString exclude_ids;

    /// Whether it was sent; the invited ids, "cancel" or "error"; and the request's id or the error.
    Callback<bool, QString, QString> callback;
};

} // namespace cardora

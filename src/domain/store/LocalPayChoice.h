#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class Texture;
struct LocalPayChannel;

/// A channel that the player chose on a page of the store.
struct LocalPayChoice {
    Ref<LocalPayChannel> data;
    /// The logo that its button showed; null for none.
    Ref<Texture> texture;
    /// The tab page whose button announced it.
    QString pageName;
    /// Set only when a page's preset chose it: the logo's file name among the channel pictures.
    QString imgUrl;
};

/// Asks a page of the store to choose a channel by its id, or its first local channel without one.
struct LocalPayQuery {
    QString page;
    /// The channel id (`stab`).
    QString type;
};

} // namespace cardora

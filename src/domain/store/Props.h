#pragma once

#include "domain/notices/WebPageRequest.h"

namespace cardora {

/// The kind of the tournament invitation card, which the user record counts as `ticket`.
inline constexpr int INVITATION_CARD_KIND = 77;

/// One kind of prop that the player owns.
struct UserProp {
    int kind = 0;
    int count = 0;

    /// Shown after the count.
    QString unit;
    bool inUse = false;

    /// Of double experience.
    int secondsLeft = 0;
    QString pictureUrl;
};

/// The answer to using a double-experience card; `ret` is 0 on success.
struct ExpCardUse {
    int ret = 0;

    /// The seconds for which the card holds.
    int expire = 0;
};

/// The answer to using any other prop; `ret` is 0 on success.
struct PropUse {
    int ret = 0;
    WebPageRequest page;
};

} // namespace cardora

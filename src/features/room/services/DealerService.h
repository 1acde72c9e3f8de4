#pragma once

#include "platform/core/Owner.h"

#include <QString>

namespace cardora {

/// Loads the dealers that the player can choose from, and tells the server of a choice.
class DealerService : public Owner {
public:
    DealerService();

    /// Repeats a failed request a few times, and then gives up in silence.
    void getDealerData();

private:
    void requestList();
    void retryList();
    void onList(const QString& reply);
    void choose(int dealerId);

    /// The repeats left after the request under way; below 0 there are none.
    int _regetTimes = 0;
};

} // namespace cardora

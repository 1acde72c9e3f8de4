#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

/// One throwable prop on its tile, in another player's card.
class HddjButton : public Button {
public:
    static constexpr int PROP_COUNT = 13;

    explicit HddjButton(int hddjId);

    /// Gives the prop's id.
    Signal<int> chosen;
};

} // namespace cardora

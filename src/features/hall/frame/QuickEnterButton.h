#pragma once

#include "domain/room/RoomInfo.h"
#include "platform/core/Timeout.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/VXAnimation.h"

namespace cardora {

/// The hall's shortcut to a table of the server's choice, or for a while back to a given one.
class QuickEnterButton : public VXButton {
public:
    QuickEnterButton();

    /// Nothing when the server is to choose.
    [[nodiscard]] const std::optional<RoomInfo>& table() const { return _table; }

    /// Leads back to that table for the next ten minutes.
    void offerWayBack(const RoomInfo& table);

private:
    void endOffer();

    std::optional<RoomInfo> _table;
    Timeout _offerEnd;
    Ref<VXAnimation> _glint;
};

} // namespace cardora

#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

struct LoginSuccData;

/// The icon of the server's activities in the table's corner, which a finished task brings forward.
class RoomActActivityIcon : public Control {
public:
    /// A cash table, when the main page has listed activities.
    [[nodiscard]] static bool checkEnabled(const LoginSuccData& table);

protected:
    void initialize() override;
};

} // namespace cardora

#pragma once

#include <QString>

#include <optional>

namespace cardora {

/// Where the store opens; `{}` is its first page.
struct StoreRequest {
    static constexpr char CHIPS_PAGE[] = "STORE_POP_UP_CHIPS_PAGE";
    static constexpr char VX_PAGE[] = "STORE_POP_UP_VX_PAGE";
    static constexpr char PROPS_PAGE[] = "STORE_POP_UP_PROPS_PAGE";
    static constexpr char VIP_PAGE[] = "STORE_POP_UP_VIP_PAGE";
    static constexpr char OWNER_PROPS_PAGE[] = "STORE_POP_UP_OWNER_PROPS_PAGE";

    QString page;

    /// The local payment channel to select.
    std::optional<int> type;
};

} // namespace cardora

#pragma once

#include <QString>

#include <set>

namespace cardora::devserver {

class World;

/// The app-store orders that the pay CGI has credited, each once, over all accounts.
[[nodiscard]] const std::set<QString>& deliveredOrders(World& world);

} // namespace cardora::devserver

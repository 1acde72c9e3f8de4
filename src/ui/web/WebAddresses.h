#pragma once

#include <QString>
#include <QStringList>

namespace cardora {

/// The pseudo-addresses that the game's pages go to when they want something of the view that shows them.
/// No real page lives there, and the views never let a navigation to them through.
namespace WebAddresses {

/// Loads the last page again, posting the same fields with the same random parameter.
inline constexpr QLatin1StringView RELOAD_LAST_URL{"cardora://reload-last"};

/// Closes the web window.
inline constexpr QLatin1StringView CLOSE_WINDOW_URL{"cardora://close-window"};

/// Whether the address begins with that prefix, in any letter case. An empty prefix matches nothing.
[[nodiscard]] bool startsWith(const QString& address, const QString& prefix);

/// With `isLoadRad`, the address gets the parameter `___rad` with a random number, so that no cache answers.
[[nodiscard]] QString withRandomParameter(const QString& address, bool isLoadRad);

/// The hosts of the servers: those that the configuration names and the main CGI that the login named. Only
/// their pages may call the game.
[[nodiscard]] QStringList serverHosts();

} // namespace WebAddresses

} // namespace cardora

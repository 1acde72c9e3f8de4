#pragma once

#include "domain/room/RequestLoginData.h"
#include "platform/core/Event.h"

#include <QString>

#include <optional>

namespace cardora {

/// The trips that the server's pages and activities offer the player: a quick seat, a field, a hall, the
/// store. At a table each one asks before leaving a hand that the player is in, and leaves after it.
namespace PageActions {

void playNow();

/// The store at the page for a kind of goods ("chip", "mirrun", "vip" or "prop") with its channel; any other
/// kind, or a missing one, opens the store as it comes.
void openStore(const std::optional<QString>& type, const std::optional<QString>& channel);

/// A quick seat at a table of that field; a player at such a table already stays.
void playInField(int field);

/// The event of a code that only opens an activity or a pop-up, where an activity's button and a page's call
/// share their codes; null for any other code.
[[nodiscard]] const Event<>* openerOf(int code);

/// The cash hall at that tab.
void openNormalHall(int tab);

/// A tournament hall. At a table the landing is set to `origin`; `tab` is asked of the hall, where given.
void openTournamentHall(RequestLoginData::Origin origin, const QString& screen, std::optional<int> tab = {});

} // namespace PageActions

} // namespace cardora

#pragma once

#include <QString>

namespace cardora::devserver {

class World;
struct Account;

/// Puts a gift of the catalogue into the account's holdings, from that sender, for the gift's own lifetime.
void presentGift(World& world, Account& account, int id, const QString& from);

} // namespace cardora::devserver

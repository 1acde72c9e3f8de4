#pragma once

#include "devserver/base/Keeper.h"
#include "devserver/world/Account.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/PlayedHands.h"

namespace cardora::devserver {

void keep(Keeper& keeper, Keys& keys);
/// What an account keeps across a restart, besides its feature state and its seat, which the world's
/// keeper writes beside it.
void keep(Keeper& keeper, Account& account);

} // namespace cardora::devserver

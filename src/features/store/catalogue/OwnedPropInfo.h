#pragma once

#include "domain/Lists.h"

namespace cardora {

struct UserProp;

/// Writes how much the player holds of each kind of prop into the products of the props list that sell it.
void showOwnedProps(const RecordList<UserProp>& props);

} // namespace cardora

#pragma once

#include "domain/room/RequestLoginData.h"

namespace cardora {

/// The cash tables that share a small blind, a stake group and a room flag.
struct BringGroup {
    qint64 sb = 0;
    int field = 0;
    int flag = 0;
};

/// Asks to enter any table of a group.
struct BringGroupEntry {
    bool playNow = false;
    RequestLoginData::Origin enterFrom = RequestLoginData::NORMAL_HALL;
    BringGroup group;
};

} // namespace cardora

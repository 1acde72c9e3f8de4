#pragma once

#include "platform/core/Ref.h"

namespace cardora {

struct FriendVO;

/// Ends a friendship on the server and, once it agrees, takes the friend out of both friend lists.
namespace FriendRemoval {

void request(const Ref<FriendVO>& person);

/// Applies the server's answer for that friend: "1" removes, anything else reports the failure.
void onReply(const Ref<FriendVO>& person, const QString& reply);

} // namespace FriendRemoval

} // namespace cardora

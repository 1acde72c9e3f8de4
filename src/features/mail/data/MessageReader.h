#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class Value;
class Xml;
struct MessageVO;

/// Turns the server's short-keyed entries into messages, with their texts filled in from the templates.
namespace MessageReader {

/// Whether a player message goes with the friends' messages; the others are the system's.
[[nodiscard]] bool isFromFriend(const MessageVO& message);

[[nodiscard]] Ref<MessageVO> playerMessage(const Value& entry, const Xml& templates);
[[nodiscard]] Ref<MessageVO> dashboardMessage(const Value& entry, const Xml& templates);

} // namespace MessageReader

} // namespace cardora

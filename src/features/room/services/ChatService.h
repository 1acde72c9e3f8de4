#pragma once

#include "platform/core/Owner.h"

#include <QString>

namespace cardora {

class RoomSocketDataProvider;

/// Sends the player's words to the table or through a loudspeaker, and keeps the history of the table's chat.
class ChatService : public Owner {
public:
    explicit ChatService(RoomSocketDataProvider& room);

private:
    void sendMessage(const QString& text);

    RoomSocketDataProvider& _room;
};

} // namespace cardora

#pragma once

#include "domain/CommandEventNames.h"

#include <array>

namespace cardora {

/// One way in which a typed line can go out, and how the chat input presents it.
struct ChatWay {
    Event<QString> send;
    const char* icon;
    const char* rowIcon;
    const char* pressedRowIcon;
    const char* labelId;

    /// The kind of prop that a line uses up, and what to say when choosing and when sending without one.
    int propKind = 0;
    const char* offerId = nullptr;
    const char* refusalId = nullptr;
    /// How its count badge looks before the first prop list.
    bool startsInStock = false;

    [[nodiscard]] constexpr bool needsProp() const { return propKind != 0; }
};

/// Table chat comes first.
inline constexpr std::array<ChatWay, 3> CHAT_WAYS{{
    {CommandEventNames::ROOM_CHAT_SEND_MESSAGE, "chat-quick-chat-icon", "chat-normal-up-icon",
     "chat-normal-down", "ROOM.NORMAL_CHAT"},
    {CommandEventNames::ROOM_CHAT_SMALL_LABA, "chat-xiaolaba-icon", "chat-xiaolaba-up-icon",
     "chat-xiaolaba-down", "ROOM.SMALL_LABA", 30, "ROOM.ROOM_CHAT_XIAO_LA_BA_PROMPT", "ROOM.NO_SMALL_LABA",
     true},
    {CommandEventNames::ROOM_CHAT_BIG_LABA, "chat-dalaba-icon", "chat-dalaba-up-icon",
     "chat-dalaba-down-icon", "ROOM.BIG_LABA", 32, "ROOM.ROOM_CHAT_DA_LA_BA_PROMPT", "ROOM.NO_BIG_LABA"},
}};

} // namespace cardora

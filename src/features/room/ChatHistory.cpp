/*
 * Creates the shared list when the model holds none, appends to it in place, then sets it back
 * under the same key.
 */
#include "features/room/ChatHistory.h"

#include "domain/ModelKeys.h"
#include "domain/room/ChatLine.h"
#include "framework/model/Model.h"

namespace cardora {

void addToChatHistory(const ChatLine& line) {
    auto history = model().getData(ModelKeys::ROOM_CHAT_HISTORY);
    if (!history)
        history = make<std::vector<ChatLine>>();
    history->push_back(line);
    model().setData(ModelKeys::ROOM_CHAT_HISTORY, history);
}

} // namespace cardora

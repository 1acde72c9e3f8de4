/*
 * Carries chat between the command events, the room socket and the web service. Table talk goes
 * out through the room connection, while the loudspeakers post to the server and share one reply
 * handler. Lines that arrive come in by way of the model, where a watcher copies them into the
 * chat history.
 */
#include "features/room/services/ChatService.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/ChatData.h"
#include "domain/room/ChatDataNew.h"
#include "domain/room/ChatLine.h"
#include "features/room/ChatHistory.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "protocol/ServerCommand.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "util/Utils.h"

namespace cardora {

namespace {

void remember(const ChatMessage& message) {
    // The generic lambda fits each form that the variant can hold, as long as it has senderName
    // and message; a null reference adds nothing.
    const auto add = [](const auto& line) {
        if (line)
            addToChatHistory({line->senderName, line->message, ChatLine::Type::TABLE});
    };
    std::visit(add, message);
}

void onSpoken(const QString& reply) {
    if (reply.isEmpty())
        return;
    // Only ret 0 goes on to the task report; an empty reply has already ended without a tip.
    if (Value::parse(reply)["ret"].number() != 0)
        return Utils::badNetworkHandler();
    TaskReporter::instance().reportSmallLaba();
}

/// A loudspeaker is named by the type of the broadcast that carries its words back.
template <int BROADCAST_TYPE>
void speak(const QString& text) {
    httpService().POST({{"mod", "lb"}, {"act", "speak"}, {"type", BROADCAST_TYPE}, {"content", text}},
                       &onSpoken, &Utils::badNetworkHandler);
}

} // namespace

ChatService::ChatService(RoomSocketDataProvider& room) : _room(room) {
    using namespace CommandEventNames;
    context().addEventListener(ROOM_CHAT_SEND_MESSAGE, {this, &ChatService::sendMessage});
    context().addEventListener(ROOM_CHAT_SMALL_LABA, &speak<ServerCommand::LB_SVR_TYPE_SMALL_LABA>);
    context().addEventListener(ROOM_CHAT_BIG_LABA, &speak<ServerCommand::LB_SVR_TYPE_BIG_LABA>);
    model().watchData(ModelKeys::ROOM_CHAT_DATA, &remember);
}

void ChatService::sendMessage(const QString& text) {
    _room.requestSendMessage(Utils::dirtyWordFilter(text));
}

} // namespace cardora

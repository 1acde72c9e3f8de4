#pragma once

#include "protocol/ProxiedLink.h"
#include "protocol/room/RoomHeartbeat.h"

namespace cardora {

enum class DialogCallback;
struct AddFriendData;
struct OperationRequestData;
struct RequestBuyInData;
struct RequestLoginData;
struct SendChipsData;
struct SendGiftsData;

/// The link to the room server: it logs in to a table, notices when the connection is lost, publishes what
/// the server says, and carries the player's requests.
class RoomSocketDataProvider : public ProxiedLink {
public:
    /// The one kind of emotion that the table shows.
    static constexpr int EMOTION_TYPE = 1;

    RoomSocketDataProvider();
    ~RoomSocketDataProvider() override;

    /// Publishes the request at once, and half a second later connects to the table that it then names.
    void setRequestLoginData(const Ref<RequestLoginData>& request);

    void closeSocket() override;

    /// As `closeSocket`, and no table that has been asked for is entered any more.
    void shutDown();

    // The requests. One that is made while the link is down is dropped.
    void requestLeave();
    void requestBuyIn(const RequestBuyInData& buyIn);
    void requestAutoBuyIn();
    void requestOperation(const OperationRequestData& operation);
    void requestShowHandCard();
    void requestStand();
    void requestNextStandup();
    void requestBackSeat();
    void requestSendMessage(const QString& text);
    void requestSendEmotion(int emotionId, int emotionType = EMOTION_TYPE);
    void requestSendGift(const SendGiftsData& gift);
    void requestSendChips(const SendChipsData& chips);
    void requestSendDealer();
    void requestAddFriend(const AddFriendData& request);
    // The price of a ticket is the server's: the amount goes as 0 unless a caller names one.
    void requestBuyNextLotto(qint64 amount = 0);
    void requestAutoBuyLotto(qint64 amount = 0);
    void requestDelayAutoBuyLotto(qint64 amount = 0);
    void requestCancelAutoBuyLotto();

private:
    struct Decoders;

    void startConnect();
    void startConnectTimer();
    void onConnectTimeout();
    void reconnect();
    void onLoginRefused(int code);
    void onLoggedIn();
    void onHeartbeatsLost();
    void onLostNetworkAnswer(DialogCallback answer);

    void logIn() override;
    void onAttemptFailed() override { reconnect(); }
    void socketInputHandler(PacketReader& packet) override;
    void socketCloseHandler() override;

    std::unique_ptr<Decoders> _decoders;
    Ref<RequestLoginData> _requestLoginData;
    RoomHeartbeat _heartbeat;
    Owner _pendingStarts;
    Timeout _connectTimeout;
    int _reconnectTimes = 0;

    /// The server leaves the connection open after refusing a login.
    bool _wasRefused = false;
};

} // namespace cardora

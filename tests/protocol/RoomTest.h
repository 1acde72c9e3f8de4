#pragma once

#include "devserver/StandIn.h"
#include "devserver/wire/Packet.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "tests/protocol/RoomLog.h"
#include "tests/protocol/TappedNetwork.h"
#include "tests/support/SteppedTest.h"

namespace cardora {

/// The room module alone against the stand-in, with blank screens and a logged-in guest. The test plays the
/// login module, the hub and the table's screen, as far as the room module depends on them.
class RoomTest : public SteppedTest {
public:
    static constexpr int ROOM = devserver::ROOM_PORT;
    static constexpr int LABA = devserver::BROADCAST_PORT;
    static constexpr int SLOT = devserver::SLOT_PORT;

    RoomTest();

    void logIn();
    void logOut();
    void showScreen(const QString& id);

    /// Asks for a quick seat; `enterTable` also waits for the snapshot.
    void playNow();
    void enterTable();
    void waitForSnapshot();
    void sitDown(int seatId);

    /// Closes the dialog on top, which must show the text of that id.
    void answer(const char* messageId, DialogCallback choice);

    void waitUntil(const std::function<bool()>& condition, Duration patience = 60s);
    [[nodiscard]] int requests(const QString& operation) { return server.journal().count(operation); }

    /// Bytes as a test writes them: hexadecimal, ME for the user's id, and 'a string' in its wire form.
    [[nodiscard]] QByteArray bytes(const QString& notation);

    /// A whole packet from the same notation, whose first two bytes are the command.
    [[nodiscard]] QByteArray packet(const QString& notation);

    /// What that packet publishes on arrival.
    QString receive(int link, const QString& notation);

    devserver::StandIn server;
    TappedNetwork network{server};
    RoomLog log;

protected:
    void TearDown() override;
};

} // namespace cardora

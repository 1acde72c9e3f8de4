/*
 * Checks the binary packets of the client's links byte by byte, in both directions. Incoming
 * packets come mostly from the samples and are injected whole, cut short, badly headed or mutated;
 * the log then tells what was published and which records changed. Outgoing packets are provoked
 * by dispatching events and compared with a hex notation. Two states outlast a single check: sent
 * bytes pile up in a link's tap until they are taken, and a bad header leaves its connection deaf
 * until the link is reconnected.
 */
#include "domain/gifts/GiftRequests.h"
#include "domain/room/AddFriendData.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/OperationRequestData.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/room/SendChipsData.h"
#include "protocol/wire/PacketFramer.h"
#include "tests/protocol/RoomTest.h"
#include "tests/protocol/Samples.h"

#include <QRegularExpression>

#include <random>

namespace cardora {

using namespace CommandEventNames;

namespace {

constexpr int HEADER = 8;

// Translates one reference per line: only the first match is looked up, though each repetition of
// that same text is replaced with it.
QString withTexts(QString line) {
    static const QRegularExpression reference(R"(\{([A-Z]+\.\w+) ?([^}]*)\})");
    const auto match = reference.match(line);
    if (!match.hasMatch())
        return line;
    return line.replace(match.captured(), Localization::getText(match.captured(1), match.captured(2)));
}

// Bytes 6 and 7 hold the body's length, high byte first, so a body of 258 bytes gives 01 02.
// Rewriting them keeps the framer from waiting for bytes that a cut body no longer has.
QByteArray withBody(QByteArray packet, const QByteArray& body) {
    packet[6] = char(body.size() >> 8);
    packet[7] = char(body.size());
    return packet.first(HEADER) + body;
}

/// Whether a body that is cut to `size` can still be a packet: it lacks only its optional tail, is a blind in
/// 32 bits, or is shorter than one of its strings, which then reads as empty.
bool mayStayValid(const Sample& sample, qsizetype wholeSize, qsizetype size) {
    const QByteArrayList pieces = QByteArray(sample.packet).split('\'');
    // Splitting at the quotes leaves the texts at the odd places.
    for (qsizetype text = 1; text < pieces.size(); text += 2) {
        // The string's length, with its closing zero, is held against the whole packet, header
        // included: a text of 20 bytes counts 21 and excuses cuts to 12 bytes or fewer.
        if (pieces[text].size() + 1 > HEADER + size)
            return true;
    }
    return size == wholeSize - sample.optionalTail || (pieces.front().startsWith("7001") && size >= 4);
}

std::vector<QByteArray> cutIntoPackets(const std::vector<QByteArray>& arrivals) {
    // One framer serves all arrivals, since it must carry the unfinished end of one over to the
    // next.
    PacketFramer framer;
    std::vector<QByteArray> packets;
    for (const QByteArray& arrival : arrivals) {
        framer.append(arrival);
        // A single arrival can complete several packets, so the framer is emptied before the next
        // one.
        while (const auto packet = framer.next())
            packets.push_back(*packet);
    }
    return packets;
}

/// Damages bytes in the same way at every run.
class Mutator {
public:
    // The limit must be positive, as zero would divide by zero.
    qsizetype below(qsizetype limit) { return qsizetype(_chance() % limit); }

    /// Half of them lie at the edge of some range.
    char byte() {
        constexpr char EDGES[] = {'\x00', '\x01', '\x09', '\x7F', '\x80', '\xFF'};
        return below(2) ? EDGES[below(std::size(EDGES))] : char(_chance());
    }

    QByteArray mutate(QByteArray bytes) {
        for (qsizetype changes = 1 + below(3); changes > 0; --changes) {
            // The place may be the very end, where an insertion or a replacement appends; so even
            // an empty body can grow again.
            const qsizetype place = below(bytes.size() + 1);
            const qsizetype length = 1 + below(4);
            // Half of the changes overwrite a byte; cutting the end off, removing and inserting
            // share the other half.
            switch (below(6)) {
            case 0: bytes.truncate(place); break;
            case 1: bytes.remove(place, length); break;
            case 2: bytes.insert(place, length, byte()); break;
            default: bytes.replace(place, 1, QByteArray(1, byte()));
            }
        }
        return bytes;
    }

private:
    // The fixed seed brings a failing mutant back at the next run. One more draw anywhere shifts
    // all that follow.
    std::mt19937 _chance{8};
};

class Wire : public RoomTest {
protected:
    Wire() {
        enterTable();
        // Some requests carry the player's own seat without getting it from the event, such as the
        // 04 in the expected 100B.
        model().setData(ModelKeys::USER_SELF_SEAT_ID, 4);
    }

    // Gives a link a fresh connection after a bad header. The room is closed and entered anew
    // whichever link is meant.
    void reconnect(int link) {
        if (link == LABA)
            context().dispatchEventWith(USER_LOGGED_IN);
        else if (link == SLOT)
            server.drop(devserver::Link::Slot);
        context().dispatchEventWith(CLOSE_ROOM_SOCKET);
        frames(2);
        enterTable();
    }

    // The payload's types are deduced from the event alone, which lets callers pass braced lists.
    // A '|' separates packets that must leave in that order, and an empty notation demands that
    // nothing is sent.
    template <class... Payload>
    void expectSent(int link, const QString& notation, Event<Payload...> event,
                    const std::type_identity_t<Payload>&... payload) {
        (void)network.takeSent(link);
        context().dispatchEventWith(event, payload...);
        QByteArray expected;
        for (const QString& each : notation.split('|', Qt::SkipEmptyParts))
            expected += packet(each);
        EXPECT_EQ(network.takeSent(link).toHex(' '), expected.toHex(' ')) << event.name;
    }
};

} // namespace

TEST_F(Wire, EveryMessagePublishesItsFields) {
    for (const Sample& sample : samples())
        EXPECT_EQ(receive(sample.link, sample.packet), withTexts(sample.published)) << sample.packet;
}

TEST_F(Wire, EveryRequestHasItsBytes) {
    userData()->set("nick", "An");
    expectSent(ROOM, "1003 04 00000000000F4240 | 1006", USER_BUY_IN, {4, 1'000'000});
    // Five billion does not fit in 32 bits, so this catches an amount that is narrowed on its way.
    expectSent(ROOM, "1004 03 000000012A05F200", PLAY_CARD_OPERATION,
               {OperationRequestData::OP_TYPE_CALL, 5'000'000'000});
    expectSent(ROOM, "1009 00000001 0000001E", ROOM_CHAT_SEND_EXPRESSION, 30);
    expectSent(ROOM, "100A", ROOM_SHOW_HAND_CARD);
    expectSent(ROOM, "100B 04 0000000C 02 01 0000004D 08 0000004E", GIFT_NOTIFY_GIFT_FOR_TABLE,
               {12, {77, 78}, {1, 8}});
    expectSent(ROOM, "100C 04 0000000000000064 02", ROOM_BROADCAST_SEND_CHIP, {4, 100, 2});
    expectSent(ROOM, "100F 04 02", ROOM_BROADCAST_ADD_FRIEND, {4, 2});
    expectSent(ROOM, "1012", ROOM_REQUEST_BACK_SEAT);
    expectSent(ROOM, "1014", ROOM_BROADCAST_SEND_DEALER_CHIP);
    expectSent(ROOM, "1020 0000000000000000", SUPER_LOTTO_BUY_NEXT);
    expectSent(ROOM, "1021 0000000000000000", SUPER_LOTTO_AUTO_BUY);
    expectSent(ROOM, "1022", SUPER_LOTTO_CANCEL_AUTO_BUY);
    expectSent(ROOM, "1024 0000 ME 00000003 416E00 00000000 00000001 00 00000004 61626300",
               ROOM_CHAT_SEND_MESSAGE, "abc");
    // 40,000 letters would need the top bit of the header's two-byte length, which the reading
    // side refuses; nothing may be sent.
    expectSent(ROOM, "", ROOM_CHAT_SEND_MESSAGE, QString(40'000, 'a'));
    expectSent(ROOM, "1011", REQUEST_NEXT_STAND_UP);
    expectSent(ROOM, "1005", USER_STAND_UP);
    expectSent(ROOM, "1002", LEAVE_GAME_ROOM);
    expectSent(SLOT, "1002 00000002 0000010E 0000040D", USER_CALCULATE_POKER, {270, 1037});
    // No cards, the same card twice and a missing card must each keep the request from being sent.
    expectSent(SLOT, "", USER_CALCULATE_POKER, {});
    expectSent(SLOT, "", USER_CALCULATE_POKER, {270, 270});
    expectSent(SLOT, "", USER_CALCULATE_POKER, {270, NO_CARD});
    expectSent(SLOT, "1003 ME 0000000000002710", USER_PLAY_SLOT, 10'000);
}

TEST_F(Wire, AnInvitationNamesThePlayersTable) {
    userData()->set("nick", "An");
    userData()->set("s_picture", "a.png");
    (void)receive(ROOM, samples().front().packet);
    // The table's id is taken from the login request, so the expected text follows the table that
    // the player entered.
    const int tableId = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA)->tid;
    // The comparison is by bytes, so the order of the fields and the lack of spaces count too.
    const QString invitation = QString(R"({"uid":%1,"name":"An","picUrl":"a.png","tid":%2,"ip":"127.0.0.1",)"
                                       R"("port":%3,"tableName":"Bàn 7","smallBlind":10,"tableType":1,)"
                                       R"("tableLevel":2,"flag":2,"roomOwner":-1})")
                                   .arg(server.player().uid)
                                   .arg(tableId)
                                   .arg(ROOM);
    expectSent(LABA, "1003 0000004E 00001009 '" + invitation + "'", SEND_INVITE_FRIENDS_MESSAGE, 78);
}

TEST_F(Wire, EachLinkOpensWithTheHopAndItsLogin) {
    const QString key = '\'' + userField("mtkey").toString() + '\'';
    // Spelled out in bare hex, this hop also checks the notation used elsewhere. Its body has 0x12
    // = 18 bytes: 4 for the text's length, 10 for the text with its zero and 4 for the port,
    // 0x2122 = 8482.
    EXPECT_EQ(network.takeSent(LABA),
              bytes("4553 6001 0001 0012 0000000A 3132372E302E302E3100 00002122") + packet("1001 ME" + key));
    EXPECT_EQ(network.takeSent(SLOT), packet("6001 '127.0.0.1' 00002123") + packet("1001 ME" + key));

    userData()->set("s_picture", "a.png");
    userData()->set("user_gift", 12);
    // Enters the room afresh and returns all that the client sent on the way, hop and login
    // together.
    const auto opening = [&](const std::optional<QString>& password) {
        context().dispatchEventWith(CLOSE_ROOM_SOCKET);
        context().dispatchEventWith(PREPARE_LOGIN_ROOM,
                                    {.roomInfo = RoomInfo{258, "127.0.0.1", ROOM, password}});
        advance(600ms);
        return network.takeSent(ROOM);
    };
    const QByteArray hop = packet("6001 '127.0.0.1' 00002121");
    const QString login = "1001 00000102 ME" + key + "'a.png' 0000000C";
    // An empty password is still written, as length 1 and a zero byte, whereas an absent one adds
    // nothing to the login.
    EXPECT_EQ(opening(""), hop + packet(login + "00000001 00"));
    EXPECT_EQ(opening({}), hop + packet(login));
    // With this domain an HTTP request goes out ahead of the hop.
    userData()->set("domain", "velpikrr");
    EXPECT_EQ(opening("mở"), "GET / HTTP/1.1\r\nHOST: 127.0.0.1:8471\r\n\r\n" + hop + packet(login + "'mở'"));
}

TEST_F(Wire, AStreamGivesTheSamePacketsWhereverItIsCut) {
    std::vector<QByteArray> packets;
    QByteArray stream;
    for (const Sample& sample : samples())
        stream += packets.emplace_back(packet(sample.packet));

    std::vector<QByteArray> singleBytes;
    // Each offset is tried, within headers and bodies alike; cut 0 makes the first arrival empty.
    for (qsizetype cut = 0; cut < stream.size(); ++cut) {
        ASSERT_EQ(cutIntoPackets({stream.first(cut), stream.sliced(cut)}), packets) << "cut at " << cut;
        singleBytes.push_back(stream.sliced(cut, 1));
    }
    EXPECT_EQ(cutIntoPackets(singleBytes), packets);
}

TEST_F(Wire, ABadHeaderSilencesTheConnectionWithoutClosingIt) {
    network.inject(ROOM, bytes("4553 3001 0009 0000"));
    EXPECT_EQ(log.take(), "ROOM_ALL_IN_DATA 1") << "any version will do";

    // The three spoil one field each: the opening mark, the command and the length, 0x8000. The
    // good packet behind the header in the same arrival must go unheard, and so must a later one.
    for (const char* header : {"4653 3001 0001 0000", "4553 0000 0001 0000", "4553 3001 0001 8000"}) {
        network.inject(ROOM, bytes(header) + packet("3001"));
        EXPECT_EQ(receive(ROOM, "3001"), "") << header;
        EXPECT_TRUE(server.isConnected(devserver::Link::Room));
        reconnect(ROOM);
        EXPECT_EQ(receive(ROOM, "3001"), "ROOM_ALL_IN_DATA 1");
    }
}

TEST_F(Wire, AShortBodyOrAnImpossibleSeatDropsThePacketWhole) {
    for (const Sample& sample : samples()) {
        const QByteArray whole = packet(sample.packet);
        const QByteArray body = whole.sliced(HEADER);
        for (qsizetype size = 0; size < body.size(); ++size) {
            // The header's length shrinks with the body, so the framer passes the packet on and
            // the reading of its fields is what gets tested.
            network.inject(sample.link, withBody(whole, body.first(size)));
            const QString published = log.take();
            ASSERT_TRUE(published.isEmpty() || mayStayValid(sample, body.size(), size))
                << sample.packet << " cut to " << size;
            ASSERT_EQ(log.changedRecords(), QStringList()) << sample.packet << " cut to " << size;
        }
        (void)receive(sample.link, sample.packet);
    }

    // The seats 09, 0A and FE do not exist. The last two packets have a good seat first and the
    // bad one near the end, so nothing may be published before all seats are checked.
    for (const char* impossible :
         {"2008 09 08 0000000000000001", "2008 FE 08 0000000000000001", "2016 09 0000000000000001 02",
          "2016 02 0000000000000001 0A", "2015 02 0000000C 02 01 0000004D 09 0000004E"}) {
        EXPECT_EQ(receive(ROOM, impossible), "") << impossible;
        EXPECT_EQ(log.changedRecords(), QStringList());
    }
    // The first length claims 0x1000 = 4096 bytes, more than the whole packet, so that string
    // reads as empty and reading goes on behind its length.
    EXPECT_EQ(receive(ROOM, "2011 02 00001000 'Chào'"), "ROOM_CHAT_DATA 2 - Chào");
    // Here 9 is less than the packet's 22 bytes, but only 2 are left, so the packet is dropped.
    EXPECT_EQ(receive(ROOM, "2011 02 'An' 00000009 4100"), "");
}

TEST_F(Wire, MutatedPacketsNeitherCrashNorChangeWhatTheyDoNotPublish) {
    constexpr int PACKETS = 100'000;
    constexpr int BAD_HEADER_EVERY = 1000;
    Mutator mutator;

    // Some mutants ask for new keys, which would fail the requests that are under way.
    server.on("user/setmtkey").silence();

    std::vector<QByteArray> valid;
    for (const Sample& sample : samples())
        valid.push_back(packet(sample.packet));

    int silent = 0;
    for (int i = 1; i <= PACKETS; ++i) {
        // The pick indexes both lists, which must stay in the same order for a mutant to reach its
        // own link.
        const qsizetype pick = mutator.below(std::ssize(valid));
        const int link = samples()[pick].link;
        // Only the body is mutated and its length is set anew; otherwise nearly every mutant could
        // upset the framing and leave the link deaf.
        QByteArray mutant = withBody(valid[pick], mutator.mutate(valid[pick].sliced(HEADER)));
        if (i % BAD_HEADER_EVERY == 0)
            mutant[mutator.below(HEADER)] = mutator.byte();

        network.inject(link, mutant);
        if (log.take().isEmpty()) {
            ++silent;
            ASSERT_EQ(log.changedRecords(), QStringList()) << mutant.toHex(' ').toStdString();
        }
        // A spoiled header may have silenced the link or left it waiting for more bytes, so the
        // following mutants need a new connection. This happens 100 times in the run.
        if (i % BAD_HEADER_EVERY == 0)
            reconnect(link);
    }
    // Between 20,000 and 80,000 mutants must stay silent: fewer would mean that damage is seldom
    // noticed.
    EXPECT_GT(silent, PACKETS / 5);
    EXPECT_LT(silent, PACKETS * 4 / 5) << "the links no longer heard the packets";
}

} // namespace cardora

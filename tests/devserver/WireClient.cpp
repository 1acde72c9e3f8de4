/*
 * Plays a guest against the server inside one process, over HTTP forms and packet connections. The
 * login reply becomes the record, whose uid and keys fill later forms and packet logins. Packets
 * reach a Wire through a callback that fills its inbox, and await drains that inbox while
 * advancing the server's clock.
 */
#include "tests/devserver/WireClient.h"

#include <QBuffer>
#include <QImage>

namespace cardora::devserver {

Wire::Wire(StandIn& server, int hopPort) : _server(server) {
    // The callback holds this Wire's address, so the object must stay where it was built. Each
    // call takes one packet, and value() throws when the bytes yield none.
    const auto keep = [this](QByteArray bytes) { inbox.push_back(takePacket(bytes).value()); };
    _connection = server.connect(HOST, server.world().settings.proxyPort, {.onBytes = keep});
    // The connection goes to the proxy port, so the hop naming the wanted port has to precede any
    // login.
    send(Packet(PROXY_HOP).string(HOST).i32(hopPort));
}

PacketReader Wire::await(int command) {
    // The inbox is searched before the clock moves, so a packet already there costs no time. The
    // limit is 6,000 steps.
    for (Duration waited{}; waited < 10min; waited += 100ms) {
        while (!inbox.empty()) {
            const Packet packet = inbox.front();
            inbox.pop_front();
            if (packet.command() == command) {
                return PacketReader(packet);
            }
        }
        _server.advance(100ms);
    }
    throw std::runtime_error("no packet 0x" + QString::number(command, 16).toStdString());
}

std::vector<int> Wire::commands() const {
    std::vector<int> all;
    std::ranges::transform(inbox, std::back_inserter(all), &Packet::command);
    return all;
}

// record is declared before _server and so is filled first; the login therefore uses the
// parameter.
WireClient::WireClient(StandIn& server, const QString& device)
    : record(logIn(server, "mobile_request=" + device)), _server(server) {}

std::optional<HttpReply> WireClient::post(const QString& operation, const QString& fields) const {
    // "a/b/c" gives mod=a and act=b/c. One arg call places all five values, so a "%1" inside a key
    // is not replaced in turn.
    const QString form =
        QString("mod=%1&act=%2&uid=%3&mtkey=%4&skey=%5&")
            .arg(operation.section('/', 0, 0), operation.section('/', 1), record["uid"].toString(),
                 record["mtkey"].toString(), record["skey"].toString());
    return fetch(_server, record["CGI_ROOT"].toString(), form + fields);
}

Value WireClient::call(const QString& operation, const QString& fields) const {
    return Value::parse(post(operation, fields).value().body);
}

Packet WireClient::matchLogin() const {
    return Packet(RoomRequest::LOGIN).i32(0).i32(uid()).string(record["mtkey"].toString()).string("1").i32(0);
}

// Assigning the new wire destroys the old one, which hangs up before this login is sent.
// References from an earlier enter or sit then dangle.
Wire& WireClient::enter(int tableId) {
    room = std::make_unique<Wire>(_server, ROOM_PORT);
    room->send(Packet(RoomRequest::LOGIN)
                   .i32(tableId)
                   .i32(uid())
                   .string(record["mtkey"].toString())
                   .string("1")
                   .i32(0));
    return *room;
}

Wire& WireClient::sit(int tableId, int seat, Chips chips) {
    enter(tableId).send(Packet(RoomRequest::SIT_DOWN).i8(seat).i64(chips));
    return *room;
}

// Without the isOpen test, a refused broadcast login would leave await running to its limit and
// throwing.
std::unique_ptr<Wire> WireClient::open(int port) const {
    auto wire = std::make_unique<Wire>(_server, port);
    wire->send(Packet(LINK_LOGIN).i32(uid()).string(record["mtkey"].toString()));
    // The broadcast link's login, when taken, brings the balance as it stands; a test hears what comes after.
    if (port == BROADCAST_PORT && wire->isOpen())
        wire->await(BroadcastCommand::FOR_ONE);
    return wire;
}

Value uploadPhoto(StandIn& server, const WireClient& guest, QRgb colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    image.save(&buffer, "JPEG");
    QByteArray body;
    const auto field = [&body](const QByteArray& name, const QByteArray& value) {
        body += "--cut\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    for (const char* key : {"uid", "mtkey", "skey"})
        field(key, guest.record[key].toString().toUtf8());
    // The quote inside the name closes the name attribute early, and field's own closing quote
    // then ends the filename.
    field("upload\"; filename=\"photo.jpg", jpeg);
    body += "--cut--\r\n";
    const HttpReply reply = server.site().answer(Form({.url = server.world().settings.address("upload/photo"),
                                                       .body = body,
                                                       .contentType = "multipart/form-data; boundary=cut"}));
    return Value::parse(QString::fromUtf8(reply.body));
}

std::optional<HttpReply> fetch(StandIn& server, const QString& url, const QString& fields) {
    // The callback shares ownership of this slot, so a reply that arrives after fetch has returned
    // still has somewhere to land, though nobody reads it.
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    server.request({url, fields.toUtf8()}, [reply](const HttpReply& arrived) { *reply = arrived; });
    return *reply;
}

Value logIn(StandIn& server, const QString& fields) {
    return Value::parse(fetch(server, server.site().address("mobile.php"), fields).value().body);
}

QString proxyReports(StandIn& server) {
    QStringList reports;
    for (const Form& report : server.journal().requests("tj/proxy"))
        reports += report.text("port") + ' ' + (report.integer("time") < 0 ? report.text("time") : "up");
    return reports.join(", ");
}

} // namespace cardora::devserver

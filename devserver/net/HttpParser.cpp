/*
 * Turns the bytes of a connection into a request and a reply into bytes. `parseRequest` keeps no
 * state: the caller passes all that has arrived so far, and gets nothing until head and body are
 * both complete. Bytes that can never become a valid request throw instead.
 */
#include "devserver/net/HttpParser.h"

#include "devserver/wire/PacketReader.h"

#include <QByteArrayList>

namespace cardora::devserver {

namespace {

constexpr QByteArrayView HEAD_END = "\r\n\r\n";
constexpr qsizetype LONGEST_HEAD = 16 * 1024;
constexpr qsizetype LONGEST_BODY = 8 * 1024 * 1024;

// The name must be given in lower case, as only the line is lowered for the comparison. The value
// is cut from the line as it came: "Content-Type: Text/Plain" yields "Text/Plain". The first match
// wins.
QByteArray headerValue(const QByteArrayList& lines, const QByteArray& name, const QByteArray& fallback) {
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith(name + ':')) {
            return line.sliced(name.size() + 1).trimmed();
        }
    }
    return fallback;
}

QByteArray targetOf(const QByteArray& requestLine) {
    // Exactly three words, so a target with a space in it is refused.
    const QByteArrayList words = requestLine.split(' ');
    if (words.size() != 3 || (words[0] != "GET" && words[0] != "POST") || !words[1].startsWith('/')) {
        throw ProtocolError("a bad request line");
    }
    // The leading slash goes, as the target is appended to the root; a query stays part of it.
    return words[1].sliced(1);
}

qsizetype bodyLength(const QByteArrayList& lines) {
    bool isNumber = false;
    // A request without the header, as a GET usually is, has a body of length 0.
    const qsizetype length = headerValue(lines, "content-length", "0").toLongLong(&isNumber);
    if (!isNumber || length < 0 || length > LONGEST_BODY) {
        throw ProtocolError("a bad content length");
    }
    return length;
}

} // namespace

std::optional<HttpRequest> parseRequest(const QByteArray& stream, const QString& root) {
    const qsizetype headLength = stream.indexOf(HEAD_END);
    if (headLength < 0) {
        // Without this limit a client that never ends its head would make the caller's buffer grow
        // for good.
        if (stream.size() > LONGEST_HEAD) {
            throw ProtocolError("a request head without an end");
        }
        return std::nullopt;
    }
    // Splitting at the line feed leaves a carriage return at the end of lines, which `headerValue`
    // trims from the values.
    const QByteArrayList lines = stream.first(headLength).split('\n');
    const QByteArray target = targetOf(lines.front());
    const qsizetype bodyStart = headLength + HEAD_END.size();
    // A length above the limit throws as soon as the head is there, before its body has been
    // collected.
    const qsizetype length = bodyLength(lines);
    if (stream.size() < bodyStart + length) {
        return std::nullopt;
    }
    return HttpRequest{root + QString::fromUtf8(target), stream.sliced(bodyStart, length),
                       headerValue(lines, "content-type", {})};
}

QByteArray replyBytes(const HttpReply& reply) {
    const QByteArrayList head{
        "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == HttpReply::OK ? " OK" : " Refused"),
        "Content-Type: " + reply.contentType,
        "Content-Length: " + QByteArray::number(reply.body.size()),
        "Connection: close",
    };
    // `HEAD_END` both ends the last header line and adds the empty line that must come before the
    // body.
    return head.join("\r\n").append(HEAD_END).append(reply.body);
}

} // namespace cardora::devserver

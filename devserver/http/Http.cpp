#include "devserver/http/Http.h"

#include <QUrl>

#include <optional>

namespace cardora::devserver {

Form::Form(HttpRequest request) : _request(std::move(request)) {
    const QUrl url(_request.url);
    _path = url.path().mid(1);
    readFields(url.query(QUrl::FullyEncoded).toLatin1());
    if (_request.contentType.startsWith("multipart/")) {
        readParts();
    } else {
        readFields(_request.body);
    }
}

const FormFile* Form::file(const QString& field) const {
    const auto found = _files.find(field);
    return found == _files.end() ? nullptr : &found->second;
}

namespace {

constexpr QByteArrayView LINE_END = "\r\n";
constexpr QByteArrayView HEADERS_END = "\r\n\r\n";

/// The quoted value of `key` in a part's headers; nothing when it is missing or its quote is not closed.
std::optional<QString> quoted(const QByteArray& head, const QByteArray& key) {
    const qsizetype at = head.indexOf(key + "=\"");
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype from = at + key.size() + 2;
    const qsizetype to = head.indexOf('"', from);
    return to < 0 ? std::nullopt : std::optional(QString::fromUtf8(head.sliced(from, to - from)));
}

} // namespace

// Each part: "--boundary", its headers, a blank line, its content and a line end; the last boundary ends with
// "--". A part without room for that, or with a name whose quote is not closed, is no part.
void Form::readParts() {
    const qsizetype named = _request.contentType.indexOf("boundary=");
    if (named < 0) {
        return;
    }
    const QByteArray boundary = "--" + _request.contentType.mid(named + 9).trimmed();
    const QByteArray& body = _request.body;
    for (qsizetype start = body.indexOf(boundary); start >= 0;) {
        const qsizetype headers = start + boundary.size() + LINE_END.size();
        const qsizetype next = body.indexOf(boundary, headers);
        if (next < 0) {
            return;
        }
        const qsizetype blank = body.indexOf(HEADERS_END, headers);
        const qsizetype contentLength = next - LINE_END.size() - (blank + HEADERS_END.size());
        if (blank >= 0 && contentLength >= 0) {
            readPart(body.sliced(headers, blank - headers),
                     body.sliced(blank + HEADERS_END.size(), contentLength));
        }
        start = next;
    }
}

void Form::readPart(const QByteArray& head, const QByteArray& content) {
    const auto name = quoted(head, "name");
    if (!name || name->isEmpty()) {
        return;
    }
    if (!head.contains("filename=")) {
        _fields[*name] = QString::fromUtf8(content);
    } else if (const auto fileName = quoted(head, "filename")) {
        _files[*name] = {*fileName, content};
    }
}

QString Form::operation() const {
    return has("mod") ? text("mod") + '/' + text("act") : _path;
}

QString Form::text(const QString& field) const {
    return has(field) ? _fields.at(field) : QString();
}

void Form::readFields(QByteArray encoded) {
    for (const QByteArray& pair : encoded.replace('+', ' ').split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0) {
            _fields[QUrl::fromPercentEncoding(pair.first(equals))] =
                QUrl::fromPercentEncoding(pair.sliced(equals + 1));
        }
    }
}

} // namespace cardora::devserver

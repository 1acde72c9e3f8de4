#include "devserver/http/Http.h"

#include <QUrl>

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

// Each part: "--boundary", its headers, a blank line and its content; the last boundary ends with "--".
void Form::readParts() {
    const qsizetype named = _request.contentType.indexOf("boundary=");
    if (named < 0) {
        return;
    }
    const QByteArray boundary = "--" + _request.contentType.mid(named + 9).trimmed();
    const QByteArray& body = _request.body;
    for (qsizetype start = body.indexOf(boundary); start >= 0;) {
        const qsizetype headers = start + boundary.size() + 2;
        const qsizetype next = body.indexOf(boundary, headers);
        const qsizetype blank = body.indexOf("\r\n\r\n", headers);
        if (next < 0 || blank < 0 || blank > next) {
            return;
        }
        const QByteArray head = body.sliced(headers, blank - headers);
        const QByteArray content = body.sliced(blank + 4, next - blank - 4 - 2);
        const auto quoted = [&head](const QByteArray& key) {
            const qsizetype at = head.indexOf(key + "=\"");
            if (at < 0) {
                return QString();
            }
            const qsizetype from = at + key.size() + 2;
            return QString::fromUtf8(head.sliced(from, head.indexOf('"', from) - from));
        };
        if (const QString name = quoted("name"); !name.isEmpty()) {
            if (head.contains("filename=")) {
                _files[name] = {quoted("filename"), content};
            } else {
                _fields[name] = QString::fromUtf8(content);
            }
        }
        start = next;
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

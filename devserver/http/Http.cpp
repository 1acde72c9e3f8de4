#include "devserver/http/Http.h"

#include <QUrl>

namespace cardora::devserver {

Form::Form(HttpRequest request) : _request(std::move(request)) {
    const QUrl url(_request.url);
    _path = url.path().mid(1);
    readFields(url.query(QUrl::FullyEncoded).toLatin1());
    if (!_request.contentType.startsWith("multipart/")) {
        readFields(_request.body);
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

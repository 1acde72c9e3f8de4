/*
 * Builds requests as plain values and sends nothing itself. Fields become percent-encoded pairs,
 * which go into the query of a GET or the body of a POST, or they become the parts of a multipart
 * body with the file last. Looking up a header returns the first match, whatever its case.
 */
#include "platform/net/HttpMessage.h"

#include <QByteArrayList>
#include <QCryptographicHash>

namespace cardora {

namespace {

// Names and values are encoded apart, so a separator inside one cannot split a pair: a = "x y" and
// b = "1&2" give a=x%20y&b=1%262.
QByteArray formEncoded(const Value::Object& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(name.toUtf8().toPercentEncoding() + '=' + value.toString().toUtf8().toPercentEncoding());
    return pairs.join('&');
}

QByteArray quoted(const QString& name) {
    // A quote or line break would end the quoted name or its header line early, so a"b is sent as
    // "a%22b".
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray partHeader(const QString& fieldName) {
    return "Content-Disposition: form-data; name=" + quoted(fieldName);
}

QByteArrayList partsOf(const Value::Object& fields, const UploadedFile& file) {
    QByteArrayList parts;
    for (const auto& [name, value] : fields)
        parts.append(partHeader(name) + "\r\n\r\n" + value.toString().toUtf8());
    parts.append(partHeader(file.fieldName) + "; filename=" + quoted(file.fileName) +
                 "\r\nContent-Type: application/octet-stream\r\n\r\n" + file.content);
    return parts;
}

} // namespace

HttpMessage HttpMessage::get(const QString& url, const Value::Object& fields) {
    if (fields.empty())
        return {.url = url};
    // A query placed after '#' would belong to the fragment, so the fragment is cut: p?a=1#top
    // with b = 2 becomes p?a=1&b=2.
    const auto base = url.section('#', 0, 0);
    return {.url = base + (base.contains('?') ? '&' : '?') + formEncoded(fields)};
}

HttpMessage HttpMessage::post(const QString& url, const Value::Object& fields) {
    return {
        HttpMethod::Post, url, {{"Content-Type", "application/x-www-form-urlencoded"}}, formEncoded(fields)};
}

HttpMessage HttpMessage::upload(const QString& url, const Value::Object& fields, const UploadedFile& file) {
    const auto parts = partsOf(fields, file);
    // No content holds its own digest, so this boundary cannot occur inside a part.
    const auto boundary = QCryptographicHash::hash(parts.join(), QCryptographicHash::Sha1).toHex();
    QByteArray body;
    for (const auto& part : parts)
        body += "--" + boundary + "\r\n" + part + "\r\n";
    // The two dashes after the last boundary mark the end of the body.
    body += "--" + boundary + "--\r\n";
    return {HttpMethod::Post, url, {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, body};
}

QByteArray HttpMessage::header(const QByteArray& name) const {
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace cardora

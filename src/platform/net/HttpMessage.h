#pragma once

#include "platform/core/Value.h"

#include <QByteArray>

namespace cardora {

enum class HttpMethod { Get, Post };

/// The file of a multipart upload.
struct UploadedFile {
    QString fieldName;
    QString fileName;
    QByteArray content;
};

/// One HTTP request as it goes over the wire.
struct HttpMessage {
    /// Far more than any list, file or reply of the servers; a picture has a smaller bound of its own.
    static constexpr qint64 LARGEST_REPLY = 8 << 20;

    HttpMethod method = HttpMethod::Get;
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// A reply that announces more bytes, or brings more, is dropped as it comes.
    qint64 largestReply = LARGEST_REPLY;

    /// The fields, each in its text form, are added to the address's query.
    [[nodiscard]] static HttpMessage get(const QString& url, const Value::Object& fields = {});

    /// The fields are the form-encoded body.
    [[nodiscard]] static HttpMessage post(const QString& url, const Value::Object& fields);

    /// A multipart POST of the fields and then the file.
    [[nodiscard]] static HttpMessage upload(const QString& url, const Value::Object& fields,
                                            const UploadedFile& file);

    /// Empty when there is no such header.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

} // namespace cardora

#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace cardora::devserver {

/// A request as the client sent it, before its fields are read.
struct HttpRequest {
    /// The whole address, with its query.
    QString url{};
    QByteArray body{};
    QByteArray contentType = "application/x-www-form-urlencoded";
};

/// The answer of a handler; the socket server puts the status line and headers around it.
struct HttpReply {
    /// Not an HTTP status: the connection failed or broke, and there is no reply.
    static constexpr int NO_CONNECTION = 0;
    static constexpr int OK = 200;
    static constexpr int BAD_REQUEST = 400;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;

    int status = OK;
    QByteArray body{};
    QByteArray contentType = "text/plain; charset=utf-8";
};

/// A file that came in a multipart form.
struct FormFile {
    QString fileName;
    QByteArray content;
};

/// A request as its handler reads it: the path, and the fields of the query and of a form body together,
/// whether the body is form-encoded or multipart.
class Form {
public:
    explicit Form(HttpRequest request);

    [[nodiscard]] const HttpRequest& request() const { return _request; }
    /// Without the leading slash.
    [[nodiscard]] const QString& path() const { return _path; }
    /// "mod/act" when it has those fields, otherwise the path.
    [[nodiscard]] QString operation() const;

    [[nodiscard]] bool has(const QString& field) const { return _fields.contains(field); }
    /// Empty when the field is missing.
    [[nodiscard]] QString text(const QString& field) const;
    /// 0 when the field is missing or is no whole number.
    [[nodiscard]] qint64 number(const QString& field) const { return text(field).toLongLong(); }
    [[nodiscard]] int integer(const QString& field) const { return text(field).toInt(); }

    /// A file part of a multipart body, by its field name.
    [[nodiscard]] const FormFile* file(const QString& field) const;

private:
    void readFields(QByteArray encoded);
    void readParts();
    void readPart(const QByteArray& head, const QByteArray& content);

    HttpRequest _request;
    QString _path;
    std::map<QString, QString> _fields;
    std::map<QString, FormFile> _files;
};

} // namespace cardora::devserver

#pragma once

#include "devserver/http/Http.h"

#include <optional>

namespace cardora::devserver {

/// The request at the start of a stream once it is whole, with its address under `root`.
/// Throws `ProtocolError` when the bytes are no request or too many.
[[nodiscard]] std::optional<HttpRequest> parseRequest(const QByteArray& stream, const QString& root);

/// A reply as it travels. It tells the client that the connection then closes.
[[nodiscard]] QByteArray replyBytes(const HttpReply& reply);

} // namespace cardora::devserver

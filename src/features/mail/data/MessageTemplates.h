#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Xml;

/// The server's message templates: texts with "{key}" places, filled from "<#key##value#>" groups.
namespace MessageTemplates {

/// Fills the first place of each group's key with its value, group by group; the rest stays as it was.
[[nodiscard]] QString parseMessage(const QString& text, const QString& fields);

/// The body template of a message type, or the empty text.
[[nodiscard]] QString body(const Xml& templates, const QString& type, const QString& id);
[[nodiscard]] QString title(const Xml& templates, const QString& id);
/// The last dashboard template of that id, or nothing.
[[nodiscard]] std::optional<QString> dashboard(const Xml& templates, const QString& id);

} // namespace MessageTemplates

} // namespace cardora

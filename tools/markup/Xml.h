#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

#include <memory>

namespace cardora::assets {

using Node = pugi::xml_node;
using Document = std::shared_ptr<pugi::xml_document>;

/// Parses a file; a malformed one raises a build error with the line.
[[nodiscard]] Document loadXml(const QString& path);

[[nodiscard]] QByteArray compactXml(Node node);
[[nodiscard]] QByteArray indentedXml(const pugi::xml_document& document);

[[nodiscard]] QString nameOf(Node node);
[[nodiscard]] QString textOf(Node node);
[[nodiscard]] bool has(Node node, const char* name);
[[nodiscard]] QString attribute(Node node, const char* name, const QString& fallback = {});
[[nodiscard]] QString requiredAttribute(Node node, const char* name);
[[nodiscard]] double numberAttribute(Node node, const char* name, double fallback);

void setAttribute(Node node, const char* name, const QString& value);
void setAttribute(Node node, const char* name, double value);

/// The number that `text` spells; anything else raises a build error.
[[nodiscard]] double toNumber(const QString& text);
/// Raises a build error for an infinite number or none.
[[nodiscard]] QString toText(double number);

/// The words of a text, whatever white space lies between them.
[[nodiscard]] QStringList wordsOf(const QString& text);

} // namespace cardora::assets

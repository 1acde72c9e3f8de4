/*
 * Wraps pugixml for the rest of the tool, converting between its UTF-8 and QString. Attribute
 * helpers build on one another, and numbers go through toNumber() on the way in and toText() on
 * the way out, so that neither lets an infinite or undefined value pass.
 */
#include "markup/Xml.h"

#include "pipeline/BuildError.h"
#include "pipeline/Files.h"

#include <cmath>
#include <sstream>

namespace cardora::assets {

Document loadXml(const QString& path) {
    const QByteArray text = readFile(path);
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), static_cast<size_t>(text.size()));
    if (!result) {
        const qsizetype line = text.left(result.offset).count('\n') + 1;
        throw BuildError(QString("line %1: %2").arg(line).arg(result.description()));
    }
    return document;
}

// Sound jobs use this text as their recipe, so a change to its format makes their files anew.
QByteArray compactXml(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return QByteArray::fromStdString(text.str());
}

QByteArray indentedXml(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return QByteArray::fromStdString(text.str());
}

QString nameOf(Node node) {
    return QString::fromUtf8(node.name());
}

// Reads only the first run of text in the node; text that follows a child element is left out.
QString textOf(Node node) {
    return QString::fromUtf8(node.text().get());
}

bool has(Node node, const char* name) {
    return !node.attribute(name).empty();
}

QString attribute(Node node, const char* name, const QString& fallback) {
    return has(node, name) ? QString::fromUtf8(node.attribute(name).value()) : fallback;
}

// An attribute that is present but empty fails just like a missing one.
QString requiredAttribute(Node node, const char* name) {
    QString value = attribute(node, name);
    if (value.isEmpty()) {
        throw BuildError(QString("<%1> needs '%2'").arg(nameOf(node), name));
    }
    return value;
}

// The fallback serves only a missing attribute; an empty or malformed one raises a build error.
double numberAttribute(Node node, const char* name, double fallback) {
    return has(node, name) ? toNumber(attribute(node, name)) : fallback;
}

void setAttribute(Node node, const char* name, const QString& value) {
    pugi::xml_attribute target = has(node, name) ? node.attribute(name) : node.append_attribute(name);
    target.set_value(value.toUtf8().constData());
}

void setAttribute(Node node, const char* name, double value) {
    setAttribute(node, name, toText(value));
}

double toNumber(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) {
        throw BuildError("'" + text + "' is not a number");
    }
    return number;
}

QString toText(double number) {
    // A division by zero or the root of a negative number would reach the SVG as "inf" or "nan", which the
    // renderer passes over in silence.
    if (!std::isfinite(number)) {
        throw BuildError("the result is not a finite number");
    }
    // Four decimals hide binary rounding noise: 0.1 + 0.2 comes out as "0.3". The smallest step,
    // 0.0001, is still written without an exponent.
    constexpr double PRECISION = 1e4;
    constexpr int DIGITS = 12;
    // Adding zero turns a negative zero into a plain one.
    return QString::number(std::round(number * PRECISION) / PRECISION + 0.0, 'g', DIGITS);
}

QStringList wordsOf(const QString& text) {
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

} // namespace cardora::assets

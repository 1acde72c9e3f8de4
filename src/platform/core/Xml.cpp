/*
 * Copies a parsed document into elements of its own, so nothing refers to the parser's memory once
 * parse() returns. An Xml handle without an element reads as one with no name, text, attributes or
 * children, so lookups can be chained without checks. faultOf() parses separately to describe why
 * a document fails, and toString() writes a tree back as markup.
 */
#include "platform/core/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace cardora {

namespace {

// Reading recurses, so a document from outside may not nest without end.
constexpr int DEEPEST_NESTING = 64;

// XML parsers turn raw line breaks and tabs in attributes into spaces, so both are written as
// character references. This comes after the HTML escaping, which would otherwise escape their
// ampersands.
QString escaped(const QString& text) {
    return text.toHtmlEscaped().replace('\n', "&#10;").replace('\t', "&#9;");
}

} // namespace

// The text joins all character data directly inside the element; where it stood among the children
// is not kept.
struct Xml::Element {
    QString name;
    QString text;
    std::vector<Attribute> attributes;
    std::vector<Xml> children;
};

struct Xml::Reader {
    static Xml read(const pugi::xml_node& node, int depth) {
        // The root has depth 0, so 65 levels are accepted and the next one fails.
        if (!node || depth > DEEPEST_NESTING)
            return {};
        auto element = std::make_shared<Element>();
        element->name = QString::fromUtf8(node.name());
        for (const auto& attribute : node.attributes())
            element->attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto& child : node.children()) {
            // An empty child means that the nesting went too deep, and the failure then climbs to
            // the root instead of leaving a gap in the tree.
            if (child.type() != pugi::node_element)
                element->text += QString::fromUtf8(child.value());
            else if (!element->children.emplace_back(read(child, depth + 1)))
                return {};
        }
        // Trimming after the join removes only the outer whitespace; spaces around a child between
        // two texts remain.
        element->text = element->text.trimmed();

        Xml xml;
        xml._element = std::move(element);
        return xml;
    }
};

Xml Xml::parse(const QByteArray& document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.constData(), document.size()))
        return {};
    return Reader::read(parsed.document_element(), 0);
}

std::optional<Xml::Fault> Xml::faultOf(const QByteArray& document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.constData(), document.size());
    if (result)
        return std::nullopt;
    // Held within the document, so that the search and the line count below stay in range.
    const qsizetype at = std::clamp<qsizetype>(result.offset, 0, document.size());
    // Nothing after the fault closes a tag: the document stops in the middle of its markup.
    const bool endsInMarkup = document.indexOf('>', at) < 0;
    return Fault{.line = int(document.first(at).count('\n')) + 1,
                 .isCutShort = endsInMarkup && result.status != pugi::status_no_document_element};
}

const Xml::Element& Xml::element() const {
    static const Element NONE;
    return _element ? *_element : NONE;
}

QString Xml::name() const {
    return element().name;
}

QString Xml::text() const {
    return element().text;
}

QString Xml::attribute(QAnyStringView name, const QString& fallback) const {
    for (const auto& [key, value] : attributes()) {
        if (QAnyStringView(key) == name)
            return value;
    }
    return fallback;
}

const std::vector<Xml::Attribute>& Xml::attributes() const {
    return element().attributes;
}

Xml Xml::child(QAnyStringView name) const {
    for (const auto& child : element().children) {
        if (QAnyStringView(child.element().name) == name)
            return child;
    }
    return {};
}

std::vector<Xml> Xml::children() const {
    return element().children;
}

std::vector<Xml> Xml::children(QAnyStringView name) const {
    auto named = children();
    std::erase_if(named, [&](const Xml& child) { return QAnyStringView(child.element().name) != name; });
    return named;
}

// Searches depth first, which gives document order. Matches are searched inside too, and this
// element itself is not included.
std::vector<Xml> Xml::descendants(QAnyStringView name) const {
    std::vector<Xml> found;
    for (const auto& child : element().children) {
        if (QAnyStringView(child.element().name) == name)
            found.push_back(child);
        std::ranges::move(child.descendants(name), std::back_inserter(found));
    }
    return found;
}

// Writes an empty handle as an empty string. Text comes before the children, wherever it stood in
// the source.
QString Xml::toString() const {
    if (!_element)
        return {};
    QString document = '<' + name();
    for (const auto& [key, value] : attributes())
        document += ' ' + key + "=\"" + escaped(value) + '"';
    document += '>' + escaped(text());
    for (const auto& child : element().children)
        document += child.toString();
    return document + "</" + name() + '>';
}

} // namespace cardora

/*
 * Builds a standalone SVG document from one picture. compose() first visits the picture's
 * children, which checks element names, notes ids, queues references and swaps effects for
 * generated definitions; then it works off the queue until the referenced definitions are in. A
 * new composer serves each call, so known ids and effect numbers start afresh with every picture.
 */
#include "art/SvgComposer.h"

#include "art/Effects.h"
#include "pipeline/BuildError.h"

namespace cardora::assets {
namespace {

const QSet<QString> SVG_ELEMENTS{
    "circle",         "clipPath", "defs", "ellipse", "filter",  "g",       "image",    "line",
    "linearGradient", "marker",   "mask", "path",    "pattern", "polygon", "polyline", "radialGradient",
    "rect",           "stop",     "svg",  "symbol",  "text",    "tspan",   "use",
};

void checkElement(const QString& name) {
    // This test comes first because the "fe" prefix below would let the element through.
    if (name == "feDropShadow") {
        throw BuildError("<feDropShadow> does not render: use filter=\"shadow()\"");
    }
    if (!SVG_ELEMENTS.contains(name) && !name.startsWith("fe")) {
        throw BuildError("<" + name + "> is neither SVG nor a known part");
    }
}

/// The id in "url(#id)", or in the "#id" of a link; empty for any other value.
QString referenceIn(const QString& name, const QString& value) {
    if (value.startsWith("url(#")) {
        // For "url(#glow)" the first cut leaves "glow)" and the second "glow".
        return value.section('#', 1).section(')', 0, 0);
    }
    // The suffix covers both href and xlink:href.
    return name.endsWith("href") && value.startsWith('#') ? value.sliced(1) : QString();
}

} // namespace

QByteArray SvgComposer::compose(Node picture, QSizeF size, const Definitions& definitions) {
    SvgComposer composer(definitions);
    QByteArray body;
    for (const Node child : picture.children()) {
        // The visit has to precede the writing, since it changes effect attributes in place.
        composer.visit(child);
        body += compactXml(child);
    }
    composer.includeReferences();
    const QString root = QString(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                 R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 %1 %2" )"
                                 R"(preserveAspectRatio="none" font-family="Roboto" )"
                                 R"(text-rendering="geometricPrecision">)")
                             .arg(toText(size.width()), toText(size.height()));
    return root.toUtf8() + "<defs>" + composer._included + "</defs>" + body + "</svg>";
}

void SvgComposer::visit(Node element) {
    if (element.type() != pugi::node_element) {
        return;
    }
    checkElement(nameOf(element));
    for (const pugi::xml_attribute property : element.attributes()) {
        const QString name = property.name();
        if (name == "id") {
            _knownIds.insert(property.value());
        } else if (const QString id = referenceIn(name, property.value()); !id.isEmpty()) {
            _references.append(id);
        } else if (name == "fill" || name == "stroke" || name == "filter") {
            resolveEffect(property);
        }
    }
    for (const Node child : element.children()) {
        visit(child);
    }
}

void SvgComposer::resolveEffect(pugi::xml_attribute paint) {
    const QString value = paint.value();
    if (!_effectIds.contains(value)) {
        // Numbers follow the distinct values met: the first becomes effect0, the next new one
        // effect1, and a repeated value reuses its id.
        const QString id = "effect" + QString::number(_effectIds.size());
        const std::optional<QByteArray> definition = effectDefinition(value, id);
        if (!definition) {
            // A value that is no effect stays in the attribute as it was.
            return;
        }
        _included += *definition;
        _effectIds.insert(value, id);
    }
    paint.set_value(("url(#" + _effectIds[value] + ")").toUtf8().constData());
}

void SvgComposer::includeReferences() {
    while (!_references.isEmpty()) {
        const QString id = _references.takeFirst();
        // Visiting a definition records its id, so repeated and circular references end here. Ids
        // inside the picture count too, even when they stand after the reference.
        if (_knownIds.contains(id)) {
            continue;
        }
        if (!_definitions.contains(id)) {
            throw BuildError("nothing is defined as '#" + id + "'");
        }
        pugi::xml_document scratch;
        // The visit works on a copy because effect ids hold for this picture alone; written into
        // the shared definition, they would turn up in the next picture without their effects.
        const Node definition = scratch.append_copy(_definitions[id]);
        visit(definition);
        _included += compactXml(definition);
    }
}

} // namespace cardora::assets

/*
 * Turns a shorthand written like a function call into the SVG gradient or filter that it stands
 * for. The value is split at its first parenthesis and the name is looked up among the gradients,
 * then among the filters. The table entry gives the fixed markup, and the arguments become its
 * stops or fill its placeholders. Values that are no call, and the functions that SVG knows
 * itself, yield nothing.
 */
#include "art/Effects.h"

#include "markup/Xml.h"
#include "pipeline/BuildError.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace cardora::assets {
namespace {

struct Gradient {
    QString element;
    QString geometry;
};

// Where the geometry is empty, SVG's defaults apply: a linear gradient runs from left to right,
// and a radial one from the middle outwards.
const QHash<QString, Gradient> GRADIENTS{
    {"linear", {"linearGradient", R"(x2="0" y2="1")"}},   {"across", {"linearGradient", ""}},
    {"diagonal", {"linearGradient", R"(x2="1" y2="1")"}}, {"radial", {"radialGradient", ""}},
    {"spot", {"radialGradient", R"(cy="0.2" r="0.85")"}},
};

struct Filter {
    // The length of this list also decides how many placeholders are filled, so each argument
    // needs a default.
    QStringList defaults;
    /// With $0, $1 and so on for the arguments.
    QString primitives;
};

/// What SVG itself writes with parentheses.
const QSet<QString> PAINT_FUNCTIONS{"url", "rgb", "rgba", "hsl", "hsla"};

// A merge node without "in" takes the result of the primitive just before it. This therefore has
// to end a chain, where it lays the picture over its own shadow or halo.
const QString UNDER_SOURCE = R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)";

const QHash<QString, Filter> FILTERS{
    {"blur", {{"2"}, R"(<feGaussianBlur stdDeviation="$0"/>)"}},
    {"saturate", {{"0"}, R"(<feColorMatrix type="saturate" values="$0"/>)"}},
    {"brightness", {{"0.8"}, R"(<feColorMatrix values="$0 0 0 0 0  0 $0 0 0 0  0 0 $0 0 0  0 0 0 1 0"/>)"}},
    {"shadow",
     {{"2", "2", "0.45"},
      R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/><feOffset dy="$0"/>)"
      R"(<feComponentTransfer><feFuncA type="linear" slope="$2"/></feComponentTransfer>)" +
          UNDER_SOURCE}},
    {"glow",
     {{"4", "#FFD45A"},
      R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$0" result="halo"/><feFlood flood-color="$1"/>)"
      R"(<feComposite in2="halo" operator="in"/>)" +
          UNDER_SOURCE}},
};

/// Stops are "colour" or "colour offset"; those without an offset are spread evenly.
QString gradientMarkup(const Gradient& gradient, const QString& arguments, const QString& id) {
    const QStringList stops = arguments.split(',');
    QString markup = QString(R"(<%1 id="%2" %3>)").arg(gradient.element, id, gradient.geometry);
    for (int i = 0; i < stops.size(); ++i) {
        const QStringList words = wordsOf(stops[i]);
        // Three stops fall at 0, 0.5 and 1. The divisor is at least 1, so a lone stop lands at 0.
        const QString even = toText(i / std::max(1.0, static_cast<double>(stops.size()) - 1));
        markup += QString(R"(<stop stop-color="%1" offset="%2"/>)").arg(words.value(0), words.value(1, even));
    }
    return markup + "</" + gradient.element + ">";
}

/// The region is far larger than any picture, so that no blur is cut off.
QString filterMarkup(const Filter& filter, const QString& arguments, const QString& id) {
    const QStringList given = wordsOf(QString(arguments).replace(',', ' '));
    QString primitives = filter.primitives;
    for (int i = 0; i < filter.defaults.size(); ++i) {
        // "shadow(3)" sets the offset to 3 and keeps 2 and 0.45 for the rest; surplus arguments
        // are ignored. More than ten placeholders would clash, as "$1" also matches the start of
        // "$10".
        primitives.replace("$" + QString::number(i), given.value(i, filter.defaults[i]));
    }
    // SVG filters work in linear RGB unless told otherwise, which would shift the blended colours.
    return QString(R"(<filter id="%1" filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" )"
                   R"(height="6000" color-interpolation-filters="sRGB">%2</filter>)")
        .arg(id, primitives);
}

} // namespace

std::optional<QByteArray> effectDefinition(const QString& value, const QString& id) {
    if (!value.endsWith(')')) {
        return std::nullopt;
    }
    const QString name = value.section('(', 0, 0);
    // The closing parenthesis is still on the end of this section and is chopped off, so "blur(3)"
    // leaves "3". Without an opening one the section is empty and there is nothing to chop.
    const QString arguments = value.section('(', 1).chopped(value.contains('(') ? 1 : 0);
    if (GRADIENTS.contains(name)) {
        return gradientMarkup(GRADIENTS[name], arguments, id).toUtf8();
    }
    if (FILTERS.contains(name)) {
        return filterMarkup(FILTERS[name], arguments, id).toUtf8();
    }
    // The renderer would pass over a misspelt shorthand in silence, and paint its default instead.
    if (!PAINT_FUNCTIONS.contains(name)) {
        throw BuildError("unknown effect '" + name + "()'");
    }
    return std::nullopt;
}

} // namespace cardora::assets

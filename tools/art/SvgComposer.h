#pragma once

#include "markup/Xml.h"

#include <QHash>
#include <QSet>
#include <QSizeF>

namespace cardora::assets {

/// The gradients, filters and shapes of <defs> elements, by id.
using Definitions = QHash<QString, Node>;

/// Makes a self-contained SVG document of an expanded picture. It takes in only the definitions that
/// the picture uses, and refuses the mistakes that the renderer would pass over in silence.
class SvgComposer {
public:
    [[nodiscard]] static QByteArray compose(Node picture, QSizeF size, const Definitions& definitions);

private:
    explicit SvgComposer(const Definitions& definitions) : _definitions(definitions) {}

    void visit(Node element);
    void resolveEffect(pugi::xml_attribute paint);
    void includeReferences();

    const Definitions& _definitions;
    QByteArray _included;
    QHash<QString, QString> _effectIds;
    QSet<QString> _knownIds;
    QStringList _references;
};

} // namespace cardora::assets

#pragma once

#include "markup/Scope.h"
#include "markup/Xml.h"

#include <QHash>

#include <functional>
#include <vector>

namespace cardora::assets {

/// Copies markup while working out its templates: {expressions}, if="", <let>, <each>, and the
/// parts defined with <part>. Further elements get a meaning through directives.
class Expander {
public:
    /// Writes whatever `source` stands for into `target`.
    using Directive = std::function<void(Node source, const Scope& scope, Node target)>;
    /// By name. The documents that hold them must outlive the expander.
    using Parts = QHash<QString, Node>;

    explicit Expander(Parts inherited = {}) : _parts(std::move(inherited)) {}

    void addDirective(const QString& name, Directive directive);
    /// Learns the <part> children of `root`; they hide inherited parts of the same name.
    void addParts(Node root);
    [[nodiscard]] const Parts& parts() const { return _parts; }

    /// A <let> among the children writes to `scope`.
    void expandChildren(Node source, Scope& scope, Node target);

    /// Appends an element like `source`, with its attributes worked out and without its children.
    static Node copyElement(Node source, const Scope& scope, Node target);

    /// Starts {uid} over, so that a picture's markup does not depend on the pictures before it.
    void resetUniqueIds() { _uses = 0; }

private:
    /// An element that uses a part, and the variables of the place where it stands.
    struct Use {
        Node element;
        const Scope* scope;
    };

    void expandElement(Node source, Scope& scope, Node target);
    void expandEach(Node each, const Scope& scope, Node target);
    void expandPart(Node use, const Scope& scope, Node target);
    /// The children of a use see the variables of the place where they stand, and the box of the slot.
    void expandSlot(const Scope& scope, Node target);

    Parts _parts;
    QHash<QString, Directive> _directives;
    /// The uses of parts being expanded, innermost last.
    std::vector<Use> _openUses;
    int _uses = 0;
};

} // namespace cardora::assets

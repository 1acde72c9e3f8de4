/*
 * Walks a source tree and appends its expanded copy to a target. expandChildren() tests conditions
 * and hands elements to expandElement(), whose branches come back to it with a nested scope. The
 * order of those branches sets precedence: the built-in elements hide directives, and directives
 * hide parts. A stack of open uses links a slot to the children of the element that used the part.
 * Directives and parts have to be added before the elements that need them are expanded.
 */
#include "markup/Expander.h"

#include "markup/Expression.h"
#include "markup/Rows.h"

#include <QSet>

namespace cardora::assets {
namespace {

// Counts uses open at the same time: forty may be nested, and the next one throws, which ends a
// part that uses itself.
constexpr size_t MAX_NESTING = 40;

/// What a part may be given besides its parameters; these go on the group around it.
const QSet<QString> GROUP_ATTRIBUTES{
    "transform",      "opacity",      "filter", "clip-path",    "mask",           "style",
    "fill",           "fill-opacity", "stroke", "stroke-width", "stroke-opacity", "stroke-linejoin",
    "stroke-linecap",
};

void bindArguments(Node part, Node use, const Scope& caller, Scope& inner, Node group) {
    for (const pugi::xml_attribute argument : use.attributes()) {
        const QString name = argument.name();
        // Parameters are tested before group attributes, so a part that declares fill receives it
        // as a variable, and the group gets no fill. The width and height need no declaration.
        if (name == "w" || name == "h" || has(part, argument.name())) {
            inner.set(name, interpolate(argument.value(), caller));
        } else if (GROUP_ATTRIBUTES.contains(name)) {
            setAttribute(group, argument.name(), interpolate(argument.value(), caller));
        } else if (name != "if" && name != "x" && name != "y") {
            throw BuildError("no parameter '" + name + "'");
        }
    }
}

void bindDefaults(Node part, Node use, Scope& inner) {
    for (const pugi::xml_attribute parameter : part.attributes()) {
        if (const QString name = parameter.name(); name != "id" && !has(use, parameter.name())) {
            // Defaults are worked out in the part's own scope, after the arguments and in order,
            // so they can build on both. With w="20" h="{w / 2}" on the part and w="30" on the
            // use, h becomes 15.
            inner.set(name, interpolate(parameter.value(), inner));
        }
    }
}

void place(Node use, const Scope& caller, Node group) {
    if (has(use, "x") || has(use, "y")) {
        const QString offset = interpolate(attribute(use, "x", "0") + " " + attribute(use, "y", "0"), caller);
        // The offset goes in front, so the group's own transform does not alter it: x="4" with
        // scale(2) gives "translate(4 0) scale(2)".
        setAttribute(group, "transform", "translate(" + offset + ") " + attribute(group, "transform"));
    }
}

void assign(Node let, Scope& scope) {
    // Variables are set from left to right and see those before them: a="2" b="{a * 3}" makes b 6.
    for (const pugi::xml_attribute variable : let.attributes()) {
        scope.set(variable.name(), interpolate(variable.value(), scope));
    }
}

} // namespace

void Expander::addDirective(const QString& name, Directive directive) {
    _directives.insert(name, std::move(directive));
}

void Expander::addParts(Node root) {
    for (const Node part : root.children("part")) {
        const QString name = requiredAttribute(part, "id");
        // An unknown name gives a null node, whose parent is not the root, and an inherited part
        // has another root. So just a second definition under this root throws.
        if (_parts.value(name).parent() == root) {
            throw BuildError("the part '" + name + "' is defined twice");
        }
        _parts.insert(name, part);
    }
}

void Expander::expandChildren(Node source, Scope& scope, Node target) {
    for (const Node child : source.children()) {
        if (child.type() != pugi::node_element) {
            // Conditions and text are worked out in document order, so they see the variables set
            // by siblings before them.
            target.append_child(pugi::node_pcdata).set_value(interpolate(child.value(), scope).toUtf8());
        } else if (!has(child, "if") || isTrue(evaluate(attribute(child, "if"), scope))) {
            expandElement(child, scope, target);
        }
    }
}

Node Expander::copyElement(Node source, const Scope& scope, Node target) {
    Node copy = target.append_child(source.name());
    for (const pugi::xml_attribute original : source.attributes()) {
        // The condition has been tested by now and must not reach the output.
        if (qstrcmp(original.name(), "if") != 0) {
            setAttribute(copy, original.name(), interpolate(original.value(), scope));
        }
    }
    return copy;
}

void Expander::expandElement(Node source, Scope& scope, Node target) {
    const QString name = nameOf(source);
    if (name == "let") {
        assign(source, scope);
    } else if (name == "each") {
        expandEach(source, scope, target);
    } else if (name == "slot") {
        expandSlot(scope, target);
    } else if (_directives.contains(name)) {
        _directives.value(name)(source, scope, target);
    } else if (_parts.contains(name)) {
        within("<" + name + ">", [&] { expandPart(source, scope, target); });
    } else if (name != "part" && name != "table") {
        // The inner scope keeps variables set inside an element from its siblings. The element's
        // own attributes use the outer scope.
        Scope inner(&scope);
        expandChildren(source, inner, copyElement(source, scope, target));
    }
}

void Expander::expandEach(Node each, const Scope& scope, Node target) {
    int index = 0;
    for (const Row& row : rowsOf(each, scope)) {
        Scope round(&scope);
        // Counting starts at 0. The columns of the row are set after the index.
        round.set("index", QString::number(index++));
        for (const auto& [name, value] : row.asKeyValueRange()) {
            round.set(name, value);
        }
        expandChildren(each, round, target);
    }
}

void Expander::expandPart(Node use, const Scope& scope, Node target) {
    if (_openUses.size() == MAX_NESTING) {
        throw BuildError("a part uses itself");
    }
    const Node part = _parts.value(nameOf(use));
    Node group = target.append_child("g");
    Scope inner(&scope);
    // The first use gets "u1". It is set before the defaults are bound, so they can contain it,
    // and ids built from it differ between uses.
    inner.set("uid", "u" + QString::number(++_uses));
    bindArguments(part, use, scope, inner, group);
    bindDefaults(part, use, inner);
    place(use, scope, group);

    _openUses.push_back({use, &scope});
    expandChildren(part, inner, group);
    _openUses.pop_back();
}

void Expander::expandSlot(const Scope& scope, Node target) {
    if (_openUses.empty()) {
        throw BuildError("<slot> stands outside a part");
    }
    // A slot among the children belongs to the part around the use, not to the part used.
    const Use use = _openUses.back();
    // With the use taken off, a slot among its children finds the next use outwards. It is put
    // back afterwards for a further slot in the same part.
    _openUses.pop_back();
    Scope inner(use.scope);
    for (const char* side : {"w", "h"}) {
        if (const QString* length = scope.find(side)) {
            // The children thus read the size of the slot as w and h, while their other variables
            // come from the place of the use.
            inner.set(side, *length);
        }
    }
    expandChildren(use.element, inner, target);
    _openUses.push_back(use);
}

} // namespace cardora::assets

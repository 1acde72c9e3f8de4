/*
 * Walks the visible display tree and builds the predicates that pick objects from it. A query
 * pairs a description, used in failure messages, with a test of one object. The listing and the
 * printed tree share one depth-first walk, parents before children and the overlay after the
 * stage, so a later object lies nearer the top.
 */
#include "tests/support/Query.h"

#include "platform/display/Stage.h"

#include <QTransform>

#include <cxxabi.h>

namespace cardora {

namespace {

using Visitor = std::function<void(const Ref<DisplayObject>&, int depth)>;

// Hidden or fully transparent objects are left out with their whole subtree. An object that is
// merely out of view is not reported, yet its children are still visited, since they may reach
// into the view.
void visitVisible(const Sprite& parent, const QRectF& view, int depth, const Visitor& visit) {
    for (const auto& child : parent.children()) {
        if (!child->isVisible() || child->alpha() == 0)
            continue;
        const auto clip = child->clipRect();
        // The clip is in the child's own coordinates, so it is mapped to the stage before it
        // narrows the view. With a clip from y 0 to 100, a row at y 120 is not reported.
        const QRectF childView = clip ? view & child->transformToStage().mapRect(*clip) : view;
        if (child->stageBounds().intersects(childView))
            visit(child, depth);
        if (const auto* container = dynamic_cast<const Sprite*>(child.get()))
            visitVisible(*container, childView, depth + 1, visit);
    }
}

// Neither the stage nor the overlay is itself visited as a root; the children of both start at
// depth 0.
void visitScreen(const Visitor& visit) {
    visitVisible(stage(), stage().localBounds(), 0, visit);
    visitVisible(stage().overlay(), stage().localBounds(), 0, visit);
}

QString describe(const DisplayObject& object) {
    const QRect box = object.stageBounds().toRect();
    QString line = readableName(typeid(object));
    if (!object.name().isEmpty())
        line += " #" + object.name();
    if (!object.shownPicture().isEmpty())
        line += " [" + object.shownPicture() + ']';
    if (!object.shownText().isEmpty())
        line += " \"" + object.shownText() + '"';
    return line + QString(" at %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

} // namespace

Query Query::within(const Query& container) const {
    return {description + " within " + container.description,
            [inner = matches, outer = container.matches](const DisplayObject& object) {
                // The search starts at the parent, so an object never counts as being within
                // itself.
                const DisplayObject* ancestor = inner(object) ? object.parent() : nullptr;
                while (ancestor && !outer(*ancestor))
                    ancestor = ancestor->parent();
                return ancestor != nullptr;
            }};
}

Query text(const QString& text) {
    return {"the text \"" + text + '"',
            [=](const DisplayObject& object) { return object.shownText() == text; }};
}

Query textContaining(const QString& part) {
    return {"a text with \"" + part + '"',
            [=](const DisplayObject& object) { return object.shownText().contains(part); }};
}

Query picture(const QString& name) {
    return {"the picture " + name,
            [=](const DisplayObject& object) { return object.shownPicture() == name; }};
}

Query pictureStartingWith(const QString& prefix) {
    return {"a picture " + prefix + "...",
            [=](const DisplayObject& object) { return object.shownPicture().startsWith(prefix); }};
}

Query named(const QString& name) {
    return {"the object named " + name, [=](const DisplayObject& object) { return object.name() == name; }};
}

Query exactly(const Ref<DisplayObject>& wanted) {
    // The description is made now, so it tells where the object was when the query was built. A
    // null ref matches nothing.
    return {wanted ? describe(*wanted) : "nothing",
            [=](const DisplayObject& object) { return &object == wanted.get(); }};
}

QString readableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the deleter is free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString(name.get()).remove("cardora::").remove("(anonymous namespace)::");
}

std::vector<Ref<DisplayObject>> visibleObjects() {
    std::vector<Ref<DisplayObject>> objects;
    visitScreen([&](const Ref<DisplayObject>& object, int) { objects.push_back(object); });
    return objects;
}

QString describeScreen() {
    QString tree;
    visitScreen([&](const Ref<DisplayObject>& object, int depth) {
        tree += QString(2 * depth, ' ') + describe(*object) + '\n';
    });
    return tree;
}

} // namespace cardora

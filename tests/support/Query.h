#pragma once

#include "platform/display/DisplayObject.h"

#include <typeinfo>

namespace cardora {

/// Describes something on the screen as a player would: by its text or picture, else by its name or kind.
struct Query {
    QString description;
    std::function<bool(const DisplayObject&)> matches;

    /// The same, but only inside an object that `container` matches.
    [[nodiscard]] Query within(const Query& container) const;
};

[[nodiscard]] Query text(const QString& text);
[[nodiscard]] Query textContaining(const QString& part);
[[nodiscard]] Query picture(const QString& name);
[[nodiscard]] Query pictureStartingWith(const QString& prefix);
[[nodiscard]] Query named(const QString& name);
[[nodiscard]] Query exactly(const Ref<DisplayObject>& object);

[[nodiscard]] QString readableName(const std::type_info& type);

template <class T>
[[nodiscard]] Query ofType() {
    return {readableName(typeid(T)),
            [](const DisplayObject& object) { return dynamic_cast<const T*>(&object); }};
}

/// What is visible on the screen, from the bottom to the top. Being covered by something does not count.
[[nodiscard]] std::vector<Ref<DisplayObject>> visibleObjects();

/// The visible display tree, one line for each object.
[[nodiscard]] QString describeScreen();

} // namespace cardora

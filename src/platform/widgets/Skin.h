#pragma once

#include "platform/core/Ref.h"

#include <QRectF>
#include <QString>

#include <concepts>

namespace cardora {

class DisplayObject;
class Texture;

/// A look handed to a widget: a display object, a texture, a picture's name or nothing.
/// It remembers the size that the object had, since widgets stretch their skins.
class Skin {
public:
    Skin() = default;
    Skin(std::nullptr_t) {}
    Skin(const char* pictureName);
    Skin(const QString& pictureName);
    Skin(const Ref<Texture>& texture);

    template <std::derived_from<DisplayObject> T>
    Skin(const Ref<T>& object) {
        adopt(object);
    }

    explicit operator bool() const { return _object != nullptr; }
    DisplayObject* operator->() const { return _object.get(); }
    DisplayObject& operator*() const { return *_object; }

    [[nodiscard]] const Ref<DisplayObject>& object() const { return _object; }
    [[nodiscard]] QSizeF naturalSize() const { return _naturalSize; }

    /// Does nothing without an object.
    void stretchOver(const QRectF& area) const;

private:
    void adopt(Ref<DisplayObject> object);

    Ref<DisplayObject> _object;
    QSizeF _naturalSize{0, 0};
};

} // namespace cardora

/*
 * Makes image objects from names and textures, and notes an object's size once on adoption, so
 * that stretching it later leaves the natural size as it was.
 */
#include "platform/widgets/Skin.h"

#include "platform/display/Image.h"
#include "platform/widgets/Widget.h"

namespace cardora {

Skin::Skin(const char* pictureName) : Skin(QString(pictureName)) {}

Skin::Skin(const QString& pictureName) : Skin(make<Image>(pictureName)) {}

// A null texture gives an empty skin.
Skin::Skin(const Ref<Texture>& texture) : Skin(texture ? make<Image>(texture) : nullptr) {}

void Skin::stretchOver(const QRectF& area) const {
    if (!_object)
        return;
    _object->setSize(area.size());
    placeAt(*_object, area.topLeft());
}

void Skin::adopt(Ref<DisplayObject> object) {
    _object = std::move(object);
    if (_object)
        _naturalSize = settledSize(*_object);
}

} // namespace cardora

#pragma once

#include "platform/display/Drawable.h"

namespace cardora {

class Texture;

/// The base of pictures that fill a size without being scaled: setting width or height lays them out anew.
class ResizableImage : public Drawable {
public:
    [[nodiscard]] const Ref<Texture>& texture() const { return _texture; }

    /// The size stays as it is.
    void setTexture(Ref<Texture> texture);
    void setPicture(const QString& pictureName);

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color);

    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] QRectF localBounds() const override { return {{}, _size}; }
    [[nodiscard]] QString shownPicture() const override;

protected:
    /// Starts at the texture's size.
    explicit ResizableImage(Ref<Texture> texture);

    /// The tinted texture at the scale of a raster of that many pixels.
    [[nodiscard]] QImage textureFor(QSize pixels) const;

private:
    void resize(QSizeF size);

    Ref<Texture> _texture;
    QSizeF _size;
    Color _color = WHITE;
};

} // namespace cardora

#pragma once

#include "platform/display/Drawable.h"

#include <array>

namespace cardora {

class Texture;

/// Shows a texture. Transparent pixels take touches too.
class Image : public Drawable {
public:
    explicit Image(Ref<Texture> texture = nullptr);

    /// The picture of that name in any loaded atlas.
    explicit Image(const QString& pictureName);

    [[nodiscard]] const Ref<Texture>& texture() const { return _texture; }

    /// The image keeps its size, unless it had none; `readjustSize` takes the new texture's.
    void setTexture(Ref<Texture> texture);
    void readjustSize();

    /// Shows the picture of that name, at that picture's size.
    void setPicture(const QString& pictureName);

    /// The tint; white leaves the picture as it is.
    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color);

    /// The part of the texture that fills the image, in fractions of it. Beyond 1 the texture repeats.
    void setTextureCoordinates(const QRectF& coordinates);

    /// Pins the picture to four local points: top left, top right, bottom left, bottom right.
    using Corners = std::array<QPointF, 4>;
    void setCorners(std::optional<Corners> corners);

    [[nodiscard]] QRectF localBounds() const override;
    [[nodiscard]] QString shownPicture() const override;
    void render(Canvas& canvas) override;

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override;
    void leaveStage() override;

private:
    static constexpr QRectF WHOLE_TEXTURE{0, 0, 1, 1};

    void renderBetweenCorners(Canvas& canvas) const;

    Ref<Texture> _texture;
    int _textureRevision = 0;
    QSizeF _size{0, 0};
    Color _color = WHITE;
    QRectF _coordinates = WHOLE_TEXTURE;
    std::optional<Corners> _corners;
};

} // namespace cardora

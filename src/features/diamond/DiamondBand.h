#pragma once

#include "platform/display/Sprite.h"

#include <QSizeF>

namespace cardora {

class Button;
class Label;
class NineSliceImage;
class PhotoLoader;
class Value;
struct DiamondLook;

/// The player's own strip under the diamond pop-ups of either skin: photo, nick, count and place, and the
/// button that leads to the other pop-up. It follows the player's nick and photo.
class DiamondBand : public Sprite {
public:
    struct Words {
        const char* placeCaption;
        const char* button;
        double photoSize;
        /// The button's size in design pixels: each pop-up gives its own.
        QSizeF buttonSize;
    };

    /// `size` is in design pixels.
    DiamondBand(const DiamondLook& look, QSizeF size, const Words& words);

    [[nodiscard]] Button& button() const { return *_button; }

    void showCount(const QString& count);
    /// A place beyond the two hundredth reads ">200".
    void showPlace(const Value& rank);

private:
    void build();
    void showNick(const Value& nick);
    void showPhoto(const Value& photo);
    static void setNumber(Label& label, NineSliceImage& zone, const QString& text);

    const DiamondLook& _look;
    QSizeF _size;
    Words _words;
    Ref<PhotoLoader> _photo;
    Ref<Label> _nick;
    Ref<Label> _count;
    Ref<NineSliceImage> _countZone;
    Ref<Label> _place;
    Ref<NineSliceImage> _placeZone;
    Ref<Button> _button;
};

} // namespace cardora

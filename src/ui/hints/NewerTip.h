#pragma once

#include "platform/widgets/Control.h"
#include "ui/hints/NewerTipItem.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;

/// A newcomer's hint: a bubble of text with an arrow. Its own origin is the arrow's tip, so placing it at a
/// point makes the arrow touch that point. The bubble keeps within the screen; the arrow stays put.
class NewerTip : public Control {
public:
    explicit NewerTip(const QString& text);

    [[nodiscard]] NewerTipDirection direction() const { return _direction; }
    /// One of the four plain directions.
    void setDirection(NewerTipDirection direction);

protected:
    void initialize() override;
    void draw() override;

private:
    void placeArrowAndBackground(QSizeF box);
    void keepOnScreen();

    const QString _text;
    NewerTipDirection _direction = NewerTipDirection::DOWN;
    Ref<NineSliceImage> _background;
    Ref<Image> _arrow;
    Ref<Label> _label;
};

} // namespace cardora

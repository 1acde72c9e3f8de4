#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"
#include "util/TouchHelper.h"

namespace cardora {

class Label;

/// A wide button with an icon, a title, and under it the chips that a tap brings to the table.
class TwoLinesLabelButton : public Sprite {
public:
    TwoLinesLabelButton(const QString& title, const QString& iconName);

    Signal<> triggered;

    void setBuyInChips(qint64 chips);

    /// Forgets the finger that rests on it, so that lifting it does nothing.
    void letGo();
    /// As `Button::refuseTouchesBefore`.
    void refuseTouchesBefore(Duration time) { _refusedBefore = time; }
    [[nodiscard]] Duration refusesTouchesBefore() const { return _refusedBefore; }

private:
    Ref<Label> addLine(const QString& text, double size, QRgb color, const QRectF& area);
    void onTouch(const Touch& touch);
    void showPressed(bool pressed);

    Ref<DisplayObject> _upSkin;
    Ref<DisplayObject> _downSkin;
    Ref<Label> _buyInLine;
    TouchHelper _touchHelper;
    bool _followsTouch = false;
    Duration _refusedBefore{};
};

} // namespace cardora

#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Owner.h"
#include "util/TouchHelper.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace cardora {

class DisplayObject;
class NewerTip;
class Touch;

/// Where a hint's arrow points. The last two choose by the anchor's place on the screen.
enum class NewerTipDirection { UP, DOWN, LEFT, RIGHT, HORIZONTAL, VERTICAL };

/// One unfinished hint for newcomers. A tap on the control that it points at finishes it.
class NewerTipItem : public Owner {
public:
    NewerTipItem(const QString& screenName, const QString& id, const QString& text)
        : screenName(screenName), id(id), text(text) {}

    const QString screenName;
    const QString id;
    const QString text;
    NewerTipDirection direction = NewerTipDirection::UP;
    /// The area to point at, in the active screen's coordinates, in place of the anchor's.
    std::optional<QRectF> bounds;

    /// The anchor; null when there is none.
    [[nodiscard]] Ref<DisplayObject> button() const { return _button.lock(); }
    void setButton(const Ref<DisplayObject>& button);

    /// The longest slide out of the anchor, in design pixels, and its time.
    static constexpr double MAX_TWEEN_DISTANCE = 64;
    static constexpr Duration tweenTime = 500ms;

    /// Slides the bubble out of the anchor, or out of `bounds`, onto the active screen, and lets it vanish
    /// that long after the call. False when there is nothing to point at.
    bool showTip(Duration duration);

    /// Takes the bubble away, and announces it.
    void remove();

    /// Null until the first showing.
    [[nodiscard]] const Ref<NewerTip>& bubble() const { return _bubble; }

    void dispose();

private:
    void onAnchorTouched(const Touch& touch);
    [[nodiscard]] NewerTipDirection facing(const QRectF& target) const;
    void slideIn(QPointF start, QPointF end, Duration duration);

    WeakRef<DisplayObject> _button;
    TouchHelper _touchHelper;
    Ref<NewerTip> _bubble;
    QRectF _currentBounds;
};

} // namespace cardora

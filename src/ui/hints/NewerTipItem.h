#pragma once

#include "platform/core/Owner.h"
#include "util/TouchHelper.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace cardora {

class DisplayObject;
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

    /// Announces that the hint is off the screen.
    void remove();

    // TODO(join): showTip, and the NewerTip bubble that remove takes away.

private:
    void onAnchorTouched(const Touch& touch);

    WeakRef<DisplayObject> _button;
    TouchHelper _touchHelper;
};

} // namespace cardora

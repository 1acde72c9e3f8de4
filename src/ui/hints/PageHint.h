#pragma once

#include "platform/display/Sprite.h"

#include <QRectF>

namespace cardora {

class Juhua;
class Label;

/// What a page says over its list while the list has nothing to show: a spinner while it loads, or a line
/// of text, such as that nothing was bought yet or that the list could not be loaded. It lies in the list's
/// parent, above the list, and lets every touch through.
class PageHint : public Sprite {
public:
    PageHint();

    /// Over the middle of that area of the page.
    void waitOver(const QRectF& area);
    void sayOver(const QRectF& area, const QString& text);
    /// Keeps what is shown over the middle of an area that moved.
    void moveOver(const QRectF& area);
    void clear();

private:
    Ref<Juhua> _spinner;
    Ref<Label> _text;
};

} // namespace cardora

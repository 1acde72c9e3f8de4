#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Juhua;
class Label;

/// What a store page says over its list while the list has nothing to show: a spinner while it loads, or a
/// line of text, such as that nothing was bought yet or that the list could not be loaded.
class PageHint : public Sprite {
public:
    PageHint();

    /// Over the middle of that area of the page.
    void waitOver(const QRectF& area);
    void sayOver(const QRectF& area, const QString& text);
    void clear();

private:
    Ref<Juhua> _spinner;
    Ref<Label> _text;
};

} // namespace cardora

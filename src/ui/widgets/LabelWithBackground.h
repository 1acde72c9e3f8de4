/*
 * Declares a widget made of a text label and an optional background; the setters change these
 * parts, and draw() fits them to each other.
 */
#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/TextRenderer.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class Label;

/// A label on a background that follows the size of the text.
class LabelWithBackground : public Widget {
public:
    explicit LabelWithBackground(const TextFormat& textFormat,
                                 TextRendererFactory textRendererFactory = nullptr);

    [[nodiscard]] const QString& text() const;
    void setText(const QString& text);

    [[nodiscard]] const Ref<DisplayObject>& background() const { return _background; }
    void setBackground(const Ref<DisplayObject>& background);

protected:
    void draw() override;

private:
    Ref<Label> _label;
    // Null while there is no background; draw() then leaves the padding out.
    Ref<DisplayObject> _background;
};

} // namespace cardora

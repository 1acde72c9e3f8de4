#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class NineSliceImage;

/// One titled group of the settings: a light panel of rows 80 high, divided by thin lines.
class SettingSection : public Control {
public:
    /// In design pixels.
    static constexpr QSizeF ROW{724, 80};
    static constexpr double INSET = 14;

    explicit SettingSection(const QString& title);

    /// A new row at the foot of the panel, in the section's screen pixels.
    QRectF addRow();

    /// The row's area less the inset at both ends, where its texts and controls line up.
    [[nodiscard]] static QRectF inner(const QRectF& row);

private:
    double _panelTop = 0;
    int _rows = 0;
    Ref<NineSliceImage> _panel;
};

} // namespace cardora

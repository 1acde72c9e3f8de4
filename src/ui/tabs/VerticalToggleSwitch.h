#pragma once

#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Image;
class Label;

/// Two states one above the other, with a marker that slides to the chosen one. Any touch flips it, and
/// `TabBar::TAB_CHANGE` follows when the marker has arrived.
class VerticalToggleSwitch : public Control {
public:
    /// The two texts are markup.
    explicit VerticalToggleSwitch(const QStringList& texts = {});

    void setBtnText(const QStringList& texts);

    [[nodiscard]] int tabSelectedIndex() const { return _selectedIndex; }

    /// Ignored for the present state and for one without a label. Off the stage it is complete at once.
    void gotoTab(int idx);

private:
    [[nodiscard]] QRectF placeOf(int index) const;
    void onTouch(const Touch& touch);
    void arrive();

    int _selectedIndex = 0;
    Ref<Image> _marker;
    std::vector<Ref<Label>> _labels;
};

} // namespace cardora

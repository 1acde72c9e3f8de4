/*
 * Builds a panel that grows with its content: the constructor sets the title and an empty panel,
 * and each addRow() call lengthens the panel by one row and returns the rectangle for the caller
 * to fill. Positions are kept in screen pixels, with layoutScale applied to the design sizes.
 */
#include "features/settings/rows/SettingSection.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PANEL{"setting-page-background-up", {14, 14, 16, 16}};
constexpr char DIVIDER[] = "common-transparent-white-skin";
constexpr double TITLE_HEIGHT = 44;
constexpr double DIVIDER_HEIGHT = 2;
/// The white line, made dark for the light panel.
constexpr Color DIVIDER_TINT = 0x1F3F6B;

} // namespace

SettingSection::SettingSection(const QString& title) {
    const auto label = add<Label>(title, textStyles().settingPopUpTitleFmt);
    label->setPosition(layoutScale(INSET), (layoutScale(TITLE_HEIGHT) - label->height()) / 2);
    _panelTop = layoutScale(TITLE_HEIGHT);
    _panel = PANEL.addTo(*this, {0, _panelTop, layoutScale(ROW.width()), 0});
    setMeasuredSize({layoutScale(ROW.width()), _panelTop});
}

QRectF SettingSection::addRow() {
    // _rows still counts only the earlier rows here. For the third row it is 2, so the top is 44 +
    // 2 * 80 = 204 design pixels.
    const QRectF row(QPointF(0, _panelTop + _rows * layoutScale(ROW.height())), layoutScale(ROW));
    if (_rows++ > 0) {
        const auto line = add<Image>(DIVIDER);
        line->setColor(DIVIDER_TINT);
        line->setSize(row.width() - 2 * layoutScale(INSET), layoutScale(DIVIDER_HEIGHT));
        line->setPosition(layoutScale(INSET), row.top() - line->height() / 2);
    }
    _panel->setHeight(row.bottom() - _panelTop);
    setMeasuredSize({row.width(), row.bottom()});
    return row;
}

QRectF SettingSection::inner(const QRectF& row) {
    return row.adjusted(layoutScale(INSET), 0, -layoutScale(INSET), 0);
}

} // namespace cardora

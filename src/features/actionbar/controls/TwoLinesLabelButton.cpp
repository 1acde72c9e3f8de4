/*
 * Draws a button from two stacked skins, of which one is visible, and lays an icon and two lines
 * of text over them. Touches pass through onTouch(), which shows the pressed skin and emits the
 * signal on a click. A flag set when a touch begins decides whether the rest of that touch counts.
 */
#include "features/actionbar/controls/TwoLinesLabelButton.h"

#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/controls/BarSkins.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double ICON_INSET = 16;
constexpr double TITLE_SIZE = 22;
constexpr QRgb TITLE_COLOR = 0xF5F5F5;
constexpr double BUY_IN_SIZE = 20;
constexpr QRgb BUY_IN_COLOR = 0xECCE0B;
constexpr double LINE_GAP = 4;
constexpr double ARABIC_LINE_GAP = 1;

QString buyInText(qint64 chips) {
    return Localization::getText("ROOM.BUY_IN_CHIPS", Formatter::formatChips(chips));
}

} // namespace

TwoLinesLabelButton::TwoLinesLabelButton(const QString& title, const QString& iconName) {
    const QRectF area(0, 0, BarMetrics::sideColumnWidth(), BarMetrics::barHeight());
    _upSkin = BarSkins::BLUE_UP.addTo(*this, area);
    _downSkin = BarSkins::BLUE_DOWN.addTo(*this, area);
    showPressed(false);

    const auto icon = add<Image>(iconName);
    placeIn(*icon, area.translated(layoutScale(ICON_INSET), 0), Align::Start);

    const QRectF besideIcon = area.adjusted(icon->bounds().right(), 0, 0, 0);
    const auto titleLine = addLine(title, TITLE_SIZE, TITLE_COLOR, besideIcon);
    // The line gets a text for 0 chips now, because its height is needed to place both lines.
    _buyInLine = addLine(buyInText(0), BUY_IN_SIZE, BUY_IN_COLOR, besideIcon);
    const double gap = layoutScale(Localization::isArabic() ? ARABIC_LINE_GAP : LINE_GAP);
    // The two lines and the gap are centred in the button's height as one block.
    titleLine->setY(layoutCenter(0, area.height(), titleLine->height() + gap + _buyInLine->height()));
    _buyInLine->setY(titleLine->bounds().bottom() + gap);

    setHitArea(area);
    touched.add({this, &TwoLinesLabelButton::onTouch});
}

void TwoLinesLabelButton::setBuyInChips(qint64 chips) {
    _buyInLine->setText(buyInText(chips));
}

Ref<Label> TwoLinesLabelButton::addLine(const QString& text, double size, QRgb color, const QRectF& area) {
    const auto line = add<Label>(text);
    textStyles().tryUseBitmapFont(*line, textStyles().style(size, color, TextStyleSource::Centred));
    line->setWidth(area.width());
    line->setX(area.left());
    return line;
}

// With the flag cleared, the later phases of the same touch are dropped in onTouch(), until a new
// touch begins.
void TwoLinesLabelButton::letGo() {
    _followsTouch = false;
    showPressed(false);
}

void TwoLinesLabelButton::onTouch(const Touch& touch) {
    if (touch.began())
        _followsTouch = touch.startTime >= _refusedBefore;
    // The helper is given each touch, even a refused one, before the early return, so it sees
    // whole touches.
    const bool isClick = _touchHelper.check(touch, *this) == TouchHelper::CLICK;
    if (!_followsTouch)
        return;
    // The button is released before the signal goes out, so handlers find it at rest. The click
    // was noted above and is not lost.
    if (touch.ended())
        letGo();
    else
        showPressed(true);
    if (isClick)
        triggered.emit();
}

void TwoLinesLabelButton::showPressed(bool pressed) {
    _upSkin->setVisible(!pressed);
    _downSkin->setVisible(pressed);
}

} // namespace cardora

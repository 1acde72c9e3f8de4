/*
 * Draws a cash table as one row of four equal columns, with a flag icon at the left edge and a
 * style icon beside the occupancy bar. initialize() creates the parts once, and draw() refills
 * them from the current data, so nothing from an earlier table may linger. Flag icons are the
 * exception to parts owned for good: they are borrowed from a pool for each flag and given back
 * when the flag changes.
 */
#include "features/hall/tiles/ListRender.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/PoolManager.h"

namespace cardora {

namespace {

// The order is the order on screen, and the last entry counts the columns.
enum Column { ID, BLINDS, BUY_IN, OCCUPANCY, COLUMN_COUNT };

constexpr double HEIGHT = 80;
constexpr double NUMBER_SIZE = 24;
constexpr double COUNT_SIZE = 20;
constexpr QSizeF BAR_INSET{80, 44};
constexpr QMarginsF BAR_PADDING{4, 4, 4, 4};
constexpr double FLAG_CENTER = 32;
constexpr double STYLE_GAP = 20;

// On a stage 960 wide each column takes 960 / 4 = 240, so the buy-in column starts at 480. The
// width is in stage pixels already, and just the height is scaled.
QRectF areaOf(Column column) {
    const double width = stageWidth() / int(COLUMN_COUNT);
    return {int(column) * width, 0, width, layoutScale(HEIGHT)};
}

void show(Label& label, const QString& text, Column column) {
    label.setText(text);
    placeIn(label, areaOf(column));
}

QString rangeOf(qint64 low, qint64 high) {
    return Formatter::formatChipsForNumberFont(low) + '/' + Formatter::formatChipsForNumberFont(high);
}

const char* iconOfStyle(int style) {
    switch (style) {
    case 2: return "room-hot-icon";
    case 3: return "room-top9-icon";
    case 4: return "room-exp-2-icon";
    case 11: return "room-top-icon";
    default: return nullptr;
    }
}

} // namespace

void ListRender::initialize() {
    setSize(stageWidth(), layoutScale(HEIGHT));
    _background = add<Image>();
    _id = addNumber(NUMBER_SIZE);
    _blinds = addNumber(NUMBER_SIZE);
    _buyIn = addNumber(NUMBER_SIZE);
    // Both bars take the same place and draw() shows one of them. The count is added after them,
    // so that its text lies on top.
    _openBar = addBar("hall-progressbar-green-fill");
    _fullBar = addBar("hall-progressbar-yellow-fill");
    _count = addNumber(COUNT_SIZE);
    _styleIcon = add<Image>();
}

Ref<Label> ListRender::addNumber(double size) {
    return add<Label>(QString(), TextFormat::bitmap("NUMBER_FONT", layoutScale(size)));
}

Ref<ProgressBar> ListRender::addBar(const char* fillPicture) {
    auto bar =
        add<ProgressBar>(SlicedSkin("hall-progressbar-background", 18, 4), SlicedSkin(fillPicture, 14, 4));
    bar->setPadding(layoutScale(BAR_PADDING));
    // The inset is the total taken off, not the amount per side: at layout scale 1 a cell of 240
    // by 80 leaves a bar of 160 by 36.
    bar->setSize(areaOf(OCCUPANCY).size() - layoutScale(BAR_INSET));
    placeIn(*bar, areaOf(OCCUPANCY));
    return bar;
}

void ListRender::draw() {
    _background->setPicture(isSelected() ? "hall-list-background-light" : "hall-list-background-dark");
    _background->setSize(actualSize());

    const Stakes& stakes = data().stakes;
    show(*_id, QString::number(data().tid), ID);
    show(*_blinds, rangeOf(stakes.sb, stakes.bb), BLINDS);
    show(*_buyIn, rangeOf(stakes.minb, stakes.maxb), BUY_IN);
    showOccupancy();
    showFlag();
    showStyle();
}

void ListRender::showOccupancy() {
    // A seat count of 0 is treated as 1, which avoids a division by zero. 6 players at 9 seats
    // give about 0.67 and the green bar; 9 at 9 give 1 and the yellow one.
    const double share = double(data().all) / std::max(1, data().pc);
    for (const auto& bar : {_openBar, _fullBar})
        bar->setValue(share);
    _openBar->setVisible(share < 1);
    _fullBar->setVisible(share >= 1);
    show(*_count, QString("%1 / %2").arg(data().all).arg(data().pc), OCCUPANCY);
}

// Swaps the icon just when the flag differs from the one shown. A new row starts as normal with no
// icon, so a normal table leaves it untouched.
void ListRender::showFlag() {
    const int flag = RoomFlag::toSupportFlag(data().flag);
    const int before = std::exchange(_shownFlag, flag);
    if (flag == before)
        return;

    if (_flagIcon) {
        _flagIcon->removeFromParent();
        // The icon must go back to the pool of the flag it was taken for, hence the former value.
        // Clearing the reference in the same step keeps this row from touching an icon that
        // another row may take next.
        PoolManager::getRoomFlag(before).recycle(std::exchange(_flagIcon, nullptr));
    }
    if (flag != RoomFlag::NORMAL) {
        _flagIcon = PoolManager::getRoomFlag(flag).retrive();
        addChild(_flagIcon);
        _flagIcon->centerAt(layoutScale(FLAG_CENTER, HEIGHT / 2));
    }
}

// Styles without an icon hide the image, which would otherwise still show the previous table's
// picture.
void ListRender::showStyle() {
    const char* icon = iconOfStyle(data().style);
    _styleIcon->setVisible(icon != nullptr);
    if (!icon)
        return;

    _styleIcon->setPicture(icon);
    // The area ends 20 design pixels before the bar and the icon is aligned to its end, so icons
    // of different widths keep the same distance from the bar.
    placeIn(*_styleIcon, {0, 0, _openBar->x() - layoutScale(STYLE_GAP), layoutScale(HEIGHT)}, Align::End);
}

} // namespace cardora

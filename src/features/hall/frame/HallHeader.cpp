/*
 * Builds the strip across the top of the hall, with the online count, the chips and the buttons
 * for returning and buying chips. The chips follow the user data in the model, while the online
 * count is set from outside. Positions are design values that go through `layoutScale`.
 */
#include "features/hall/frame/HallHeader.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/VXButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double BAND_HEIGHT = 102;
constexpr double SIDE_MARGIN = 22;

constexpr SlicedSkin PLATE{"newHallRoom_plate", 26, 4};
constexpr QRectF ONLINE_PLATE{116, 26, 170, 50};
/// Measured from the right edge.
constexpr QRectF CHIPS_PLATE{-340, 26, 300, 50};
// The width kept for the icon at a plate's left; the text margins start with it so that the text
// clears the icon.
constexpr double ICON_ROOM = 54;
constexpr QMarginsF CHIPS_MARGINS{ICON_ROOM, 0, 50, 0};
constexpr QMarginsF ONLINE_MARGINS{ICON_ROOM, 0, 20, 0};

// Moved by the stage's width after scaling. At scale 1 on a stage 1000 wide, the plate runs from
// 660 to 960.
QRectF chipsPlate() {
    return layoutScale(CHIPS_PLATE).translated(stageWidth(), 0);
}

void openStore() {
    if (!userData())
        return Utils::showTopTipById("ROOM.ROOM_OPEN_STORE_TIPS");

    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_STORE);
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

} // namespace

HallHeader::HallHeader() {
    const auto strip = add<Image>("newHallRoom_header");
    strip->setWidth(stageWidth());
    strip->setTouchable(false);

    // The plate goes in before its label, so the text is drawn above it.
    addReadout(layoutScale(ONLINE_PLATE), "newHallRoom_head");
    _online = add<Label>(QString(), textStyles().newHallOnlineFmt);

    addReadout(chipsPlate(), "newHallRoom_chip");
    _chips = add<Label>(QString(), textStyles().dialogContentTextFormat);
    model().watchProperty(ModelKeys::USER_DATA, "money", {this, &HallHeader::showChips});

    const auto back = VXButton::withIcon("backBtn");
    back->triggered.add({this, [this] { returnTriggered.emit(); }});
    addChild(back);
    placeIn(*back, band(), Align::Start);

    const auto addChips = VXButton::withIcon("newHallRoom_addChipBtn");
    addChips->triggered.add(&openStore);
    addChild(addChips);
    placeIn(*addChips, band(), Align::End);
}

// At scale 1 on a stage 1000 wide, this runs from 22 to 978.
QRectF HallHeader::band() {
    const double margin = layoutScale(SIDE_MARGIN);
    return {margin, 0, stageWidth() - 2 * margin, layoutScale(BAND_HEIGHT)};
}

void HallHeader::addReadout(const QRectF& area, const QString& icon) {
    PLATE.addTo(*this, area);
    placeIn(*add<Image>(icon), {area.topLeft(), QSizeF(layoutScale(ICON_ROOM), area.height())});
}

void HallHeader::showOnline(qint64 players) {
    _online->setText(QString::number(players));
    // Fitted after each new text, as its width changes with the number. At scale 1 the text has
    // 170 - 54 - 20 = 96 across.
    shrinkInto(*_online, layoutScale(ONLINE_PLATE - ONLINE_MARGINS));
}

void HallHeader::showChips(const Value& money) {
    _chips->setText(Amount::of(money));
    shrinkInto(*_chips, chipsPlate() - layoutScale(CHIPS_MARGINS));
}

} // namespace cardora

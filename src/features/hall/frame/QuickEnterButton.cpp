/*
 * Switches a hall button between two states, told apart by whether a table is stored. The way-back
 * offer stores the table, changes the label and starts a timeout, whose handler clears the table
 * and restores the label. The glint plays only while the button is on the stage.
 */
#include "features/hall/frame/QuickEnterButton.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/LoginTime.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double OPACITY = 0.9;
constexpr double LABEL_LEADING = -4;
constexpr QPointF GLINT_POSITION{15, 12};
constexpr auto OFFER_TIME = 600s;

} // namespace

QuickEnterButton::QuickEnterButton() {
    const TextFormat& format = textStyles().newHallQuickEnterBtnLabelFmt;
    setLabelFormat(format.aligned(TextAlign::Center).withLeading(layoutScale(LABEL_LEADING)));
    labelView().setWordWrap(true);
    setSkin(TXT, Localization::getText("NEW_HALL.QUICK_ENTER"), false, "newHallRoom_quickEnterBtn");
    setAlpha(OPACITY);

    _glint = make<VXAnimation>("eff_0012", "Main", this, layoutScale(GLINT_POSITION), EffectType::Timeline);
    addedToStage.add({this, [this] { _glint->showMovieClip(); }});
    removedFromStage.add({this, [this] { _glint->stopMC(); }});
}

void QuickEnterButton::offerWayBack(const RoomInfo& table) {
    _table = table;
    setLabel(Localization::getText("NEW_HALL.BACK_TO_TABLE"));
    // The running countdown is stopped first, so an offer repeated after 400 s lasts a full 600 s
    // again instead of ending 200 s later.
    _offerEnd.cancel();
    _offerEnd = setTimeout(OFFER_TIME, {this, &QuickEnterButton::endOffer});
}

void QuickEnterButton::endOffer() {
    _table.reset();
    setLabel(Localization::getText("NEW_HALL.QUICK_ENTER"));
}

} // namespace cardora

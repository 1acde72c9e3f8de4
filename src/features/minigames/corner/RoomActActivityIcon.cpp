/*
 * Puts a half-size picture into the table corner and decides whether a table offers it at all. The
 * check needs both a normal room and a non-empty activity description in the model.
 */
#include "features/minigames/corner/RoomActActivityIcon.h"

#include "domain/ModelKeys.h"
#include "domain/room/LoginSuccData.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr double ICON_SCALE = 0.5;
/// The icon's lower right corner, in the corner's slot.
constexpr QPointF SLOT_CORNER{64, 64};

} // namespace

bool RoomActActivityIcon::checkEnabled(const LoginSuccData& table) {
    return table.roomType == LoginSuccData::ROOM_TYPE_NORMAL &&
           !model().getData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE).empty();
}

void RoomActActivityIcon::initialize() {
    const auto icon = add<Image>("act-icon-newest");
    icon->setScale(ICON_SCALE);
    setSize(icon->size());
    // Runs after setSize because it reads the control's own size: at a scale of 1, a 40 by 40
    // control stands at 24, 24 and ends at 64, 64.
    setPosition(layoutScale(SLOT_CORNER) - QPointF(width(), height()));
}

} // namespace cardora

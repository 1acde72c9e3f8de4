/*
 * Builds a row of the mode panel from its ChatWay and, for a way that uses up a prop, keeps a
 * count badge up to date. Prop lists arrive through the model and set both the count and the
 * badge. Availability is judged by the count, not by how the badge looks.
 */
#include "features/chat/input/ChatWayChoice.h"

#include "domain/ModelKeys.h"
#include "domain/store/Props.h"
#include "features/chat/input/ChatWay.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr SlicedSkin PRESSED{"setting_panel_back_to_hall_bg", 16, 4};
constexpr SlicedSkin IN_STOCK{"chat-laba-enabled-bg", 16, 4};
constexpr SlicedSkin OUT_OF_STOCK{"chat-laba-disabled-bg", 16, 4};

constexpr Padding PADDING = paddingOf(20, 0);
constexpr double ICON_GAP = 14;
constexpr double BADGE_WIDTH = 48;
constexpr Padding BADGE_PADDING = paddingOf(8, 0);
} // namespace

ChatWayChoice::ChatWayChoice(const ChatWay& way) : Button({}, PRESSED), _way(way) {
    setSize(layoutScale(SIZE));
    setIcon(way.rowIcon);
    setIcon(ButtonState::Down, way.pressedRowIcon);
    setLabel(Localization::getText(way.labelId), textStyles().settingCheckUnselectedTf);
    setContentAlign(Align::Start);
    setPadding(layoutScale(PADDING));
    setGap(layoutScale(ICON_GAP));
    if (way.needsProp())
        addBadge();
}

bool ChatWayChoice::isAvailable() const {
    // A loudspeaker is unavailable until a list has brought a count above 0, even where
    // startsInStock already shows its badge as enabled.
    return !_way.needsProp() || _count > 0;
}

void ChatWayChoice::addBadge() {
    // A button serves as the badge for its separate disabled skin. It is not touchable, so taps on
    // it count as taps on the row.
    _badge = add<Button>(IN_STOCK, Skin(), OUT_OF_STOCK);
    _badge->setTouchable(false);
    _badge->setMinWidth(layoutScale(BADGE_WIDTH));
    _badge->setPadding(layoutScale(BADGE_PADDING));
    textStyles().tryUseBitmapFont(*_badge, textStyles().smallLightTextFormat);
    // The badge has to exist before the watch starts, because takeCount writes to it.
    showBadge(_way.startsInStock, {});
    model().watchData(ModelKeys::ROOM_USER_PROP_DATA, {this, &ChatWayChoice::takeCount}, false);
}

// A list that leaves the kind out counts it as none, even after an earlier count: the list is all that the
// player owns.
void ChatWayChoice::takeCount(const RecordList<UserProp>& props) {
    // The first entry of the kind decides. For kind 30 with count 3 the badge is enabled and reads
    // 3; without such an entry it is disabled and reads 0.
    const auto owned = std::ranges::find(props, _way.propKind, &UserProp::kind);
    _count = owned == props.end() ? 0 : (*owned)->count;
    showBadge(_count > 0, QString::number(_count));
}

void ChatWayChoice::showBadge(bool inStock, const QString& count) {
    _badge->setEnabled(inStock);
    _badge->setLabel(count);
    // The badge's width follows its label, so each new count needs a new placement to keep the
    // right edge at 280 of 300, before scaling.
    placeIn(*_badge, QRectF({}, layoutScale(SIZE)) - layoutScale(PADDING), Align::End);
}

} // namespace cardora

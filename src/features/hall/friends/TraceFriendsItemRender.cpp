/*
 * Draws one row of the friends list and turns a tap on it into a request to enter that friend's
 * table. The display objects are built once in initialize, and draw then refills them whenever the
 * row's data has changed, so a row can pass from one friend to another. The tap handler reads the
 * same data, sends the room with an event and closes the popup around the list.
 */
#include "features/hall/friends/TraceFriendsItemRender.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "platform/widgets/ShrinkInto.h"
#include "ui/photos/VXPhotoLoader.h"
#include "util/TableLimit.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QRectF AVATAR{30, 10, 100, 100};
constexpr QPointF NICK_POSITION{150, 30};
constexpr double NICK_WIDTH = 380;
constexpr QPointF LEVEL_POSITION{150, 70};
constexpr double LEVEL_OPACITY = 0.4;
constexpr QPointF PLAYERS_ICON_POSITION{620, 30};
constexpr QPointF TABLE_ID_POSITION{580, 72};
constexpr double GAP = 10;

/// Puts an object after another, centred on the same line.
void placeAfter(DisplayObject& object, const DisplayObject& before) {
    // The line is the box of the object before, moved right by its width and the gap. At a layout
    // scale of 1, a nick at x 150 that is 100 wide puts the next object at x 260.
    const QRectF line = before.bounds();
    placeIn(object, line.translated(line.width() + layoutScale(GAP), 0), Align::Start);
}

} // namespace

void TraceFriendsItemRender::initialize() {
    setSize(layoutScale(SIZE));
    BACKGROUND.addTo(*this, {{}, layoutScale(SIZE)});

    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().newHallTraceFriendsRenderNickFmt);
    _nick->setPosition(layoutScale(NICK_POSITION));
    _nick->setMaxWidth(layoutScale(NICK_WIDTH));
    _sex = add<Image>();
    _level = add<Label>(QString(), textStyles().newHallTraceFriendsRenderLvFmt);
    _level->setPosition(layoutScale(LEVEL_POSITION));
    _level->setAlpha(LEVEL_OPACITY);

    _playersIcon = add<Image>("newHallRoom_playerIcon");
    _playersIcon->setPosition(layoutScale(PLAYERS_ICON_POSITION));
    _count = add<Label>();
    _tableIdPlate = add<Image>("newHall_traceFriendsRoomIdBg");
    _tableIdPlate->setPosition(layoutScale(TABLE_ID_POSITION));
    _tableId = add<Label>(QString(), textStyles().newHallTraceFriendsRoomIdFmt);

    touched.add({this, &TraceFriendsItemRender::onTouch});
}

void TraceFriendsItemRender::draw() {
    // Other kinds of invalidation leave the row as it is; without this check each of them would
    // throw the avatar away and load it again.
    if (!isInvalid(Invalid::Data))
        return;
    showPlayer();
    showTable();
}

void TraceFriendsItemRender::showPlayer() {
    // A loader keeps its last picture when a download fails, and that would be another friend's.
    if (_avatar)
        _avatar->dispose();
    const QRectF box = layoutScale(AVATAR);
    _avatar = add<VXPhotoLoader>(box.width(), box.height(), false);
    _avatar->setPosition(box.topLeft());
    _avatar->loadPhoto(data().player.uid, data().player.img);

    _nick->setText(data().player.nick);
    _sex->setPicture(data().isFemale ? "femanIcon" : "manIcon");
    // The icon's place depends on the width of the nick, so this has to follow the new text.
    placeAfter(*_sex, *_nick);
    _level->setText("Lv." + QString::number(data().lv));
}

void TraceFriendsItemRender::showTable() {
    const SeniorTable& table = data().table;
    // The full format also covers a count above the number of seats: 9/9 and 10/9 get it, 8/9 does
    // not.
    _count->setFormat(table.pc >= table.all ? textStyles().newHallTraceFriendsPlayerFullFmt
                                            : textStyles().newHallTraceFriendsPlayerNumFmt);
    _count->setText(QString("%1/%2").arg(table.pc).arg(table.all));
    placeAfter(*_count, *_playersIcon);

    _tableId->setText(Localization::getText("NEW_HALL.TRACE_FRIENDS_ROOMID") +
                      QString::number(table.room.tid));
    // The text length varies with the number and the language, so the label is fitted to its plate
    // after each change.
    shrinkInto(*_tableId, _tableIdPlate->bounds());
}

void TraceFriendsItemRender::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK)
        return;
    // A field of 0 skips the access check. For other fields a refusal ends the tap here, and the
    // panel stays open.
    if (data().field != 0 && !TableLimit::checkAccess(data().field))
        return;

    context().dispatchEventWith(UIEventNames::QUICK_ENTER_ROOM, data().table.room);
    // The row knows only its list, so the popup is reached as the list's parent. A row without a
    // list, or a list without a parent, just sends the event.
    if (const ListBase* list = owner(); list && list->parent())
        list->parent()->removeFromParent();
}

} // namespace cardora

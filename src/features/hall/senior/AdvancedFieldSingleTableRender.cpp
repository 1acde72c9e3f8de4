/*
 * Shows one table as a tile with its player count, a quick mark and up to three heads, and sends
 * the table's room when tapped. The count, the mark and the background live as long as the tile,
 * while the heads sit in a sprite of their own that is thrown away and rebuilt for each table.
 * That split lets setData turn a used tile into another table's.
 */
#include "features/hall/senior/AdvancedFieldSingleTableRender.h"

#include "domain/UIEventNames.h"
#include "domain/room/RoomFlag.h"
#include "features/hall/senior/AdvancedFieldPlayersHead.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr QPointF COUNT_POSITION{144, 64};
constexpr QPointF QUICK_MARK_POSITION{210, 72};

constexpr double HEADS_TOP = 118;
constexpr double HEAD_GAP = 20;
constexpr int MOST_HEADS = 3;
constexpr QPointF MORE_BADGE_CENTER{294, 172};

} // namespace

AdvancedFieldSingleTableRender::AdvancedFieldSingleTableRender() {
    // A fixed area keeps the tile's touch size independent of its heads and of names that
    // overhang.
    setHitArea(QRectF({}, layoutScale(SIZE)));
    add<Image>("newHallRoom_tableRenderbg");
    _count = add<Label>(QString(), textStyles().newHallAdvanedTitleFmt);
    _count->setPosition(layoutScale(COUNT_POSITION));
    _quickMark = add<Image>("newHallRoom_QuickFlag");
    _quickMark->setPosition(layoutScale(QUICK_MARK_POSITION));
    touched.add({this, &AdvancedFieldSingleTableRender::onTouch});
}

void AdvancedFieldSingleTableRender::setData(const SeniorTable& table) {
    // Kept for the tap, which comes long after the table passed in here.
    _room = table.room;
    _count->setText(QString("%1/%2").arg(table.pc).arg(table.all));
    _quickMark->setVisible(table.flag == RoomFlag::QUICK);
    // The old heads must go first, since addHeads overwrites the only reference to them.
    recycle();
    addHeads(table.players);
}

void AdvancedFieldSingleTableRender::recycle() {
    // Clears the reference while disposing, so a second call, or one before the first table, does
    // nothing.
    if (_heads)
        std::exchange(_heads, nullptr)->dispose();
}

// When not all players fit, friends come first and a badge counts the rest.
void AdvancedFieldSingleTableRender::addHeads(std::vector<SeatedPlayer> players) {
    // Converted to int first, so that two players give -1 and not a huge unsigned number.
    const int hiddenPlayers = int(players.size()) - MOST_HEADS;
    if (hiddenPlayers > 0) {
        // Takes place on the method's own copy, so the table's order is untouched. With A, B, C, D
        // and E, where C and E are friends, the order becomes C, E, A, B, D; the first three stay
        // and the badge says +2.
        std::ranges::stable_partition(players, &SeatedPlayer::friendsFlag);
        players.resize(MOST_HEADS);
    }

    _heads = add<Sprite>();
    const double pitch = AdvancedFieldPlayersHead::SIZE.width() + HEAD_GAP;
    // The gap after the last head is added back to centre the row. Three heads start at (320 - 300
    // + 20) / 2 = 20 and end at 300; a single one starts at 120.
    double left = (SIZE.width() - double(players.size()) * pitch + HEAD_GAP) / 2;
    for (const SeatedPlayer& player : players) {
        _heads->add<AdvancedFieldPlayersHead>(player)->setPosition(layoutScale(left, HEADS_TOP).toPoint());
        left += pitch;
    }
    if (hiddenPlayers > 0)
        addMoreBadge(hiddenPlayers);
}

void AdvancedFieldSingleTableRender::addMoreBadge(int hiddenPlayers) {
    const auto badge = _heads->add<Image>("newHallRoom_moreBadge");
    badge->centerAt(layoutScale(MORE_BADGE_CENTER));
    const auto count =
        _heads->add<Label>('+' + QString::number(hiddenPlayers), textStyles().newHallBlindNumFmt);
    // The badge must be centred before this, as the number is placed by its bounds.
    placeIn(*count, badge->bounds());
}

void AdvancedFieldSingleTableRender::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK)
        context().dispatchEventWith(UIEventNames::QUICK_ENTER_ROOM, _room);
}

} // namespace cardora

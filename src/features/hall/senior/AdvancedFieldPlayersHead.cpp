/*
 * Assembles the picture of one seated player in the constructor: frame, avatar, name and, for
 * friends, an animated mark. The player's data is used only there, so another player needs a new
 * object.
 */
#include "features/hall/senior/AdvancedFieldPlayersHead.h"

#include "features/hall/data/HallRecords.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/effects/VXAnimation.h"
#include "ui/photos/VXPhotoLoader.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double AVATAR_SIZE = 50;
constexpr QPointF AVATAR_OFFSET{11, 12};
constexpr double NAME_OPACITY = 0.5;
constexpr QPointF MARK_POSITION{4, -2};
/// A full name may run this far into the gap on either side.
constexpr double NAME_OVERHANG = 9;

} // namespace

AdvancedFieldPlayersHead::AdvancedFieldPlayersHead(const SeatedPlayer& player) {
    const auto frame = add<Image>("newHallRoom_playerBg");
    placeIn(*frame, {{}, layoutScale(SIZE)}, Align::Center, Align::Start);

    const auto avatar = add<VXPhotoLoader>(layoutScale(AVATAR_SIZE), layoutScale(AVATAR_SIZE), false);
    // Measured from the frame, which is itself centred in the head, so the avatar follows if the
    // frame's picture changes width.
    avatar->setPosition(frame->position() + layoutScale(AVATAR_OFFSET));
    avatar->loadPhoto(player.uid, player.img);

    const auto name = add<Label>(player.nick);
    textStyles().tryUseTextField(*name, textStyles().newHallAdvanedVerticalNoSelectedFmt);
    // The label is 80 + 2 * 9 = 98 wide and starts at -9. With heads 100 apart on a tile, two full
    // names still keep 2 between them.
    name->setWidth(layoutScale(SIZE.width() + 2 * NAME_OVERHANG));
    name->setPosition(layoutScale(-NAME_OVERHANG), frame->height());
    name->setAlpha(NAME_OPACITY);

    // For other players the mark stays null.
    if (player.friendsFlag) {
        _friendMark = make<VXAnimation>("3003", "fjhy", this, layoutScale(MARK_POSITION));
        _friendMark->showMovieClip();
    }
}

} // namespace cardora

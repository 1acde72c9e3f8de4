/*
 * Plays an emote as a short clip over the sender's seat and takes its price from the seat's chips.
 * play() checks the emote and the seat, charges, and then shows the clip, either at once or after
 * its textures have loaded. Speed, offset and looping come from the tables below, with usual
 * values for ids that are not listed.
 */
#include "features/seateffects/EmoteEffect.h"

#include "domain/AppState.h"
#include "domain/room/Emotes.h"
#include "domain/room/ExpressionData.h"
#include "domain/room/LoginSuccData.h"
#include "features/seateffects/EffectPlaces.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/motion/MovieClip.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto LIFETIME = 3s;
constexpr double ABOVE_SEAT = 12;
constexpr double USUAL_FPS = 3;
constexpr double USUAL_VIP_FPS = 2;

struct Playing {
    int id;
    double fps;
    QPointF offset = {};
};

constexpr Playing OWN_PLAYING[] = {
    {62, 1.5},
    {74, 6},
    {76, 3},
    {77, 6},
    {81, 3},
    {86, 3},
    {88, 3},
    {89, 3},
    {10102, 2},
    {10103, 3, {-2, -20}},
    {10104, 5, {10, 0}},
    {10105, 4},
    {10106, 5},
    {10107, 4, {20, -24}},
    {10108, 5, {14, -24}},
    {10109, 4},
    {10110, 5},
    {10111, 4, {8, -24}},
};

constexpr int STOPS_ON_LAST_FRAME[] = {61, 64, 65, 78, 79};

Playing playingOf(int id) {
    // For example, 10104 plays at 5 frames per second, shifted 10 to the right; an unlisted id
    // gets no shift and a speed of 2 or 3, depending on whether it is in Emotes::VIP.
    const auto* own = std::ranges::find(OWN_PLAYING, id, &Playing::id);
    return own != std::end(OWN_PLAYING) ? *own
                                        : Playing{id, Emotes::VIP.contains(id) ? USUAL_VIP_FPS : USUAL_FPS};
}

void charge(UserSeat& seat, const ExpressionData& emote) {
    const qint64 chips = seat.seatData()->seatChips;
    const bool costs = Emotes::FREE.contains(emote.expressionId) && emote.minusMoney > 0;
    // A seat with too few chips is not charged, but its emote still plays, since play() gets no
    // result from here. A price equal to the chips is taken and leaves 0.
    if (!costs || chips < emote.minusMoney || LoginSuccData::isMatch(SeatManager::roomType()))
        return;
    seat.setSeatChips(chips - emote.minusMoney);
    if (seat.isSelf())
        seat.playExpressionMinusMoneyAnimation(emote.minusMoney);
}

void showException(int id, const UserSeat& seat) {
    const Playing playing = playingOf(id);
    const auto clip = make<MovieClip>(Emotes::framePrefix(id), playing.fps);
    clip->setLoop(std::ranges::count(STOPS_ON_LAST_FRAME, id) == 0);
    clip->play();

    // Read without a check: play() has already found this seat by its id.
    const QRectF place = *EffectPlaces::seat(seat.seatId());
    // The clip is centred on the seat: with the seat's centre at 200 and a clip 60 wide, its left
    // edge is at 170. The vertical distance is measured to the clip's top edge, not its bottom.
    const QPointF corner{place.center().x() - clip->width() / 2, place.top() - layoutScale(ABOVE_SEAT)};
    clip->setPosition(corner + layoutScale(playing.offset));
    AnimationManager::showFor(clip, LIFETIME);
}

bool isBearLoaded() {
    // The first frame of the first bear emote stands for the whole folder, which is loaded in one
    // go.
    return assets().findTexture(Emotes::framePrefix(Emotes::VIP_BEAR.first) + "0001") != nullptr;
}

void loadVipBear(int id, const UserSeat& seat) {
    // The callback can run before loading is complete, so it waits for a progress of exactly 1. It
    // holds the seat by reference, so the seat must still exist when it runs.
    const auto showWhenLoaded = [id, &seat](double progress) {
        if (progress == 1)
            showException(id, seat);
    };
    assets().enqueue(Emotes::BEAR_FOLDER);
    assets().loadQueue({&seat, showWhenLoaded});
}

} // namespace

void EmoteEffect::play(const ExpressionData& emote) {
    const int id = emote.expressionId;
    const auto seat = SeatManager::getUserSeat(emote.seatId);
    if (!Emotes::exists(id) || !seat || seat->isEmpty())
        return;
    // Charged before the check for a deactivated app, so that the chip count stays right even when
    // no clip is shown.
    charge(*seat, emote);
    if (isAppDeactivated())
        return;
    if (Emotes::VIP_BEAR.contains(id) && !isBearLoaded())
        loadVipBear(id, *seat);
    else
        showException(id, *seat);
}

} // namespace cardora

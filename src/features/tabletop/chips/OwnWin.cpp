/*
 * Sets off the banner, sounds and share offer when a pot goes to the player, and separately
 * reports a new best win. The share offer leaves as a framework event whose callback puts the
 * hand's name and picture key into the feed. Neither the offer nor the report is made during the
 * tutorial.
 */
#include "features/tabletop/chips/OwnWin.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/notices/ShareCard.h"
#include "domain/room/GameOverData.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "util/sound/SoundManager.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

/// From the high card upwards.
constexpr const char* CARD_TYPE_KEY[] = {"highCard", "onePair",   "twoPair",  "threeKind",     "straight",
                                         "flush",    "fullHouse", "fourKind", "straightFlush", "royalFlush"};

// A straight is not enough: the offer starts at a flush, and needs a stored login type of
// Facebook.
bool canShare(int handType) {
    const bool isGoodHand =
        handType >= GameOverData::TYPE_FLUSH && handType <= GameOverData::TYPE_ROYAL_FLUSH;
    return isGoodHand && !isTutoriaRunning() &&
           cookieService().readString(CookieKeys::LOGIN_TYPE) == LoginTypes::LOGIN_TYPE_FACEBOOK;
}

// The type indexes `CARD_TYPE_KEY` directly, so it must lie between the high card and the royal
// flush; `canShare` has settled that before the call.
void offerToShare(int handType) {
    const QString name = Localization::getArrayText("ROOM.CARD_TYPE", handType - 1);
    const QString key = CARD_TYPE_KEY[handType - GameOverData::TYPE_HIGH_CARD];
    // Captured by value, so the callback does not depend on this call's locals whenever it runs.
    const auto fill = [name, key](ShareFeed* feed) {
        feed->message.replace("{0}", name);
        feed->picture.replace("{0}", key);
    };
    context().dispatchEventWith(CommandEventNames::ROOM_FACEBOOK_SHARE,
                                {.title = Localization::getText("SOCIAL.GOOD_HAND_SHARE_TITLE", name),
                                 .feedId = "cardType",
                                 .image = key,
                                 .callBack = {&context(), fill}});
}

} // namespace

void OwnWin::celebrate(int potHandType, int seatHandType) {
    AnimationManager::youWin();
    // A full house still gets the fanfare, four of a kind does not.
    if (potHandType >= GameOverData::TYPE_THREE_KIND && potHandType <= GameOverData::TYPE_FULL_HOUSE)
        SoundManager::playSound(Sounds::YouWin);
    VoiceManager::play(VoiceIds::win(seatHandType));
    if (canShare(seatHandType))
        offerToShare(seatHandType);
}

// The win must be strictly greater: with a best of 5000, another 5000 reports nothing and 5001
// does.
void OwnWin::reportAward(qint64 chips) {
    if (userData() && !isTutoriaRunning() && chips > userField("maxaward").toLong())
        context().dispatchEventWith(CommandEventNames::ROOM_SET_MAX_AWARD, chips);
}

} // namespace cardora

/*
 * Shows the name of the player's hand above the front seat and lights up the cards that make it.
 * `showSoon` waits a second unless the app is deactivated; a newer request or `hide` cancels the
 * waiting one, so at most one is pending. The key cards are read when the tip appears, not when it
 * is asked for.
 */
#include "features/tabletop/seats/HandTypeHint.h"

#include "domain/AppState.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "features/tabletop/seats/view/CardTypeTip.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "util/hand/CalculateCardType.h"

namespace cardora {

namespace {

constexpr double ABOVE_SEAT = 36;
constexpr auto DELAY = 1s;

void highlightKeyCards(HandCard& holeCards) {
    PublicCardManager::removeCardOverlay();
    holeCards.removeCardOverlay();
    for (const Card card : CalculateCardType::keyCardArray()) {
        if (card == NO_CARD)
            continue;
        // Offered to the board and the hole cards alike, as the list does not tell where a card
        // lies.
        PublicCardManager::hightLightPublicCard(card);
        holeCards.hightLightHandCard(card);
    }
}

} // namespace

HandTypeHint::HandTypeHint(Sprite& layer) : _tip(make<CardTypeTip>()) {
    const QRectF seat = RingGeometry::instance().seatBounds(RingGeometry::FRONT_SLOT);
    _tip->setPosition(stageWidth() / 2, seat.top() - layoutScale(ABOVE_SEAT));
    _tip->setVisible(false);
    layer.addChildAt(_tip, 0);
}

void HandTypeHint::showSoon(const QString& text) {
    _pending.cancel();
    if (isAppDeactivated())
        show(text);
    else
        _pending = setTimeout(DELAY, {this, [this, text] { show(text); }});
}

void HandTypeHint::show(const QString& text) {
    _pending.cancel();
    const auto own = SeatManager::getSelfSeat();
    // Without an own seat, a tip already on screen stays as it is.
    if (!own)
        return;
    _tip->setCardType(text);
    // In the tutorial its own data decides on the tip, but the cards are lit either way.
    _tip->setVisible(!isTutoriaRunning() || model().getData(ModelKeys::USER_IN_TUTOTIA)->isShowCardType);
    highlightKeyCards(*own->handCard());
}

void HandTypeHint::hide() {
    _pending.cancel();
    _tip->setVisible(false);
}

} // namespace cardora

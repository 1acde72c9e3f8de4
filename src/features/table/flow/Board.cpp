/*
 * Opens a street's cards, announces the street and, for a player who still holds cards, names his
 * hand and asks for odds. The cards come from CurrentHand, so its board must be filled before
 * reveal runs. On the river the final type goes to the model, and no odds are requested.
 */
#include "features/table/flow/Board.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/table/flow/HandState.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "util/hand/CalculateCardType.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace Board {

namespace {

void announce(Street street) {
    if (isTutoriaRunning() && !model().getData(ModelKeys::USER_IN_TUTOTIA)->isShowDealer)
        return;
    VoiceManager::play(street == FLOP ? VoiceIds::FLOP : street == TURN ? VoiceIds::TURN : VoiceIds::RIVER);
}

bool holdsCards(const CurrentHand& hand) {
    return SeatManager::selfInGame() && hand.handCardArr[0] != NO_CARD && hand.handCardArr[1] != NO_CARD;
}

void recordFinalHand() {
    CalculateCardType::setBestPoker();
    model().setData(ModelKeys::ROOM_CARD_TYPE, CalculateCardType::cardType());
}

} // namespace

void reveal(const CurrentHand& hand, Street street) {
    // The flop turns indices 0 to 2, the turn only 3 and the river only 4.
    for (int index = firstCardOf(street); index < street; ++index)
        PublicCardManager::flipPublicCard(index, hand.publicCardArr[index]);
    announce(street);
    if (!holdsCards(hand))
        return;
    nameOwnHand(hand, street);
    if (street == RIVER)
        recordFinalHand();
    else
        askForOdds(hand, street);
}

void nameOwnHand(const CurrentHand& hand, int boardCards) {
    const auto [first, second] = hand.handCardArr;
    const int type =
        CalculateCardType::calculateType(first, second, std::span(hand.publicCardArr).first(boardCards));
    // Types count from 1 and the texts from 0, so type 1 takes text 0.
    SeatManager::setCurrentCardType(Localization::getArrayText("ROOM.CARD_TYPE", type - 1));
}

// Sends the two hole cards first, then the open board: two cards before the flop, five after it,
// six after the turn. boardCards must not exceed 5.
void askForOdds(const CurrentHand& hand, int boardCards) {
    std::vector<Card> cards(hand.handCardArr.begin(), hand.handCardArr.end());
    cards.insert(cards.end(), hand.publicCardArr.begin(), hand.publicCardArr.begin() + boardCards);
    context().dispatchEventWith(CommandEventNames::USER_CALCULATE_POKER, cards);
}

} // namespace Board

} // namespace cardora

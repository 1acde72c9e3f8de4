#include "util/hand/CalculateCardType.h"

#include "domain/CommandEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/BestHand.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"

#include <algorithm>

namespace cardora {

namespace {

// The type and then the five values: hands compare as these do.
using Strength = std::array<int, 6>;

HandEvaluation lastEvaluation;

Strength strengthOf(const HandEvaluation& hand) {
    Strength strength{hand.type};
    std::ranges::transform(hand.highCards, strength.begin() + 1, &Cards::value);
    return strength;
}

// A digit, or a lowercase letter from "a" up to `highest` for 10 and above; anything else counts as 0.
int digitOf(QChar character, char highest) {
    if (character.isDigit())
        return character.digitValue();
    const char letter = character.toLatin1();
    return letter >= 'a' && letter <= highest ? 10 + letter - 'a' : 0;
}

// A record is the type ("a" for a straight flush), then suit and value ("a" to "e" above 9) of each card.
// What is unreadable or missing counts as 0, so any hand beats an empty record.
Strength strengthOf(const QString& record) {
    Strength strength{};
    for (qsizetype place = 0; place < std::ssize(strength) && 2 * place < record.size(); ++place)
        strength[place] = digitOf(record[2 * place], place == 0 ? 'a' : 'e');
    return strength;
}

} // namespace

int CalculateCardType::calculateType(Card handCard1, Card handCard2, std::span<const Card> board) {
    lastEvaluation = HandEvaluation::of(handCard1, handCard2, board);
    return lastEvaluation.type;
}

int CalculateCardType::cardType() {
    return lastEvaluation.type;
}

FiveCards CalculateCardType::highCards() {
    return lastEvaluation.highCards;
}

FiveCards CalculateCardType::keyCardArray() {
    return lastEvaluation.keyCards;
}

void CalculateCardType::setBestPoker() {
    const auto user = userData();
    if (!user || isTutoriaRunning() || !std::ranges::all_of(highCards(), &Cards::isValid))
        return;
    if (strengthOf(lastEvaluation) > strengthOf(user->get("bestpoker").toString()))
        context().dispatchEventWith(CommandEventNames::ROOM_SET_BEST_POKER, {cardType(), highCards()});
}

} // namespace cardora

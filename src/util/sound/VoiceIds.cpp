/*
 * Turns a number into a voice id by looking it up in fixed tables; a number outside its table
 * gives an empty string.
 */
#include "util/sound/VoiceIds.h"

#include <span>

namespace cardora::VoiceIds {

namespace {

// The first hand type with a voice: type 2 takes entry 0 and type 11 the last, entry 9, so the
// order of WINS must follow the type numbers.
constexpr int HIGH_CARD_TYPE = 2;

constexpr const char* WINS[] = {WIN_HIGH_CARD,      WIN_ONE_PAIR,   WIN_TWO_PAIRS,  WIN_THREE_OF_A_KIND,
                                WIN_STRAIGHT,       WIN_FLUSH,      WIN_FULL_HOUSE, WIN_FOUR_OF_A_KIND,
                                WIN_STRAIGHT_FLUSH, WIN_ROYAL_FLUSH};
constexpr const char* DEALER_VOICES[] = {DEALER_VOICE_1, DEALER_VOICE_2, DEALER_VOICE_3, DEALER_VOICE_4,
                                         DEALER_VOICE_5};
constexpr const char* PHRASES[] = {PHRASE_1, PHRASE_2, PHRASE_3, PHRASE_4, PHRASE_5,
                                   PHRASE_6, PHRASE_7, PHRASE_8, PHRASE_9, PHRASE_10};

QString idAt(std::span<const char* const> ids, qint64 index) {
    return index >= 0 && index < std::ssize(ids) ? ids[index] : "";
}

} // namespace

QString win(int handType) {
    // Widened before subtracting, so even the lowest int can't overflow.
    return idAt(WINS, qint64(handType) - HIGH_CARD_TYPE);
}

QString dealerVoice(int index) {
    return idAt(DEALER_VOICES, index);
}

QString phrase(int index) {
    return idAt(PHRASES, index);
}

} // namespace cardora::VoiceIds

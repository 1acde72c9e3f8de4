#pragma once

#include <QString>

/// The spoken clips, by the names of their files.
namespace cardora::VoiceIds {

inline constexpr char WIN_HIGH_CARD[] = "1";
inline constexpr char WIN_ONE_PAIR[] = "2";
inline constexpr char WIN_TWO_PAIRS[] = "3";
inline constexpr char WIN_THREE_OF_A_KIND[] = "4";
inline constexpr char WIN_STRAIGHT[] = "5";
inline constexpr char WIN_FLUSH[] = "6";
inline constexpr char WIN_FULL_HOUSE[] = "7";
inline constexpr char WIN_FOUR_OF_A_KIND[] = "8";
inline constexpr char WIN_STRAIGHT_FLUSH[] = "9";
inline constexpr char WIN_ROYAL_FLUSH[] = "10";

inline constexpr char DEAL_CARD[] = "11";
inline constexpr char FLOP[] = "12";
inline constexpr char TURN[] = "13";
inline constexpr char RIVER[] = "14";
inline constexpr char LEVEL_UP[] = "17";
inline constexpr char RECEIVE_CHIPS_FROM_USER[] = "18";
inline constexpr char RECEIVE_GIFT_FROM_USER[] = "19";

inline constexpr char DEALER_VOICE_1[] = "20";
inline constexpr char DEALER_VOICE_2[] = "21";
inline constexpr char DEALER_VOICE_3[] = "22";
inline constexpr char DEALER_VOICE_4[] = "23";
inline constexpr char DEALER_VOICE_5[] = "26";

inline constexpr char PHRASE_1[] = "27";
inline constexpr char PHRASE_2[] = "28";
inline constexpr char PHRASE_3[] = "29";
inline constexpr char PHRASE_4[] = "30";
inline constexpr char PHRASE_5[] = "31";
inline constexpr char PHRASE_6[] = "32";
inline constexpr char PHRASE_7[] = "33";
inline constexpr char PHRASE_8[] = "34";
inline constexpr char PHRASE_9[] = "35";
inline constexpr char PHRASE_10[] = "36";

// Outside its range each of these gives the empty id, which plays nothing.

/// For a hand type as the room server counts them, from 2 (high card) to 11 (royal flush).
[[nodiscard]] QString win(int handType);

/// For the dealer's phrase of that index, from 0.
[[nodiscard]] QString dealerVoice(int index);

/// For the quick chat phrase of that index, from 0.
[[nodiscard]] QString phrase(int index);

} // namespace cardora::VoiceIds

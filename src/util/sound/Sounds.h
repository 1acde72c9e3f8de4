/*
 * Names the built-in clips as constants of a small type, so that a call such as
 * SoundManager::playSound takes a Sound and not a loose string. The constants carry nothing but
 * the name, which SoundManager passes on to Audio::playClip.
 */
#pragma once

namespace cardora {

/// One of the clips built into the application.
struct Sound {
    // Not owned: it has to outlive every copy of the Sound, as the string literals below do.
    const char* name;
};

namespace Sounds {

// Alert and Clock make up the turn reminder in SoundManager, and ButtonClick and SwitchPage have
// methods of their own there.
inline constexpr Sound Alert{"Alert"};
inline constexpr Sound Applause{"Applause"};
inline constexpr Sound Bomb{"Bomb"};
inline constexpr Sound BubbleBreak{"BubbleBreak"};
inline constexpr Sound ButtonClick{"ButtonClick"};
inline constexpr Sound Call{"Call"};
inline constexpr Sound Check{"Check"};
inline constexpr Sound ChipDropping{"ChipDropping"};
inline constexpr Sound Clock{"Clock"};
inline constexpr Sound DealPublicCard{"DealPublicCard"};
inline constexpr Sound DealUserCard{"DealUserCard"};
inline constexpr Sound Dog{"Dog"};
inline constexpr Sound FireCracker{"FireCracker"};
inline constexpr Sound Flower{"Flower"};
// The five football clips have names in lower case with underscores, so a clip's name can't be
// derived from its constant.
inline constexpr Sound FootballBlock{"football_block"};
inline constexpr Sound FootballGoalpost{"football_goalpost"};
inline constexpr Sound FootballKickball{"football_kickball"};
inline constexpr Sound FootballOver{"football_over"};
inline constexpr Sound FootballStart{"football_start"};
inline constexpr Sound Fold{"Fold"};
inline constexpr Sound FunnyBrush{"FunnyBrush"};
inline constexpr Sound Hammer{"Hammer"};
inline constexpr Sound Kiss{"Kiss"};
inline constexpr Sound LevelUp{"LevelUp"};
inline constexpr Sound MovingChips{"MovingChips"};
inline constexpr Sound Pai{"Pai"};
inline constexpr Sound PourWater{"PourWater"};
inline constexpr Sound Raise{"Raise"};
inline constexpr Sound ShowCard{"ShowCard"};
inline constexpr Sound ShowHandCard{"ShowHandCard"};
inline constexpr Sound SlotAutoBet{"SlotAutoBet"};
inline constexpr Sound SlotBet{"SlotBet"};
inline constexpr Sound SlotPull{"SlotPull"};
inline constexpr Sound SlotWin{"SlotWin"};
inline constexpr Sound SprayWater{"SprayWater"};
inline constexpr Sound SwitchPage{"SwitchPage"};
inline constexpr Sound Toast{"Toast"};
inline constexpr Sound Tomato{"Tomato"};
inline constexpr Sound WheelTick{"WheelTick"};
inline constexpr Sound WineBottle{"WineBottle"};
inline constexpr Sound YouWin{"YouWin"};

} // namespace Sounds

} // namespace cardora

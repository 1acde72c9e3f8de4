/*
 * Turns experience into a level and a title, and a level into its starting experience and its
 * reward; a row's index in the one table, plus one, is its level.
 */
#include "devserver/world/Levels.h"

#include <algorithm>
#include <array>

namespace cardora::devserver {

namespace {

// Rows must ascend by `from`, because the level is found by binary search.
struct Level {
    int from;
    const char* title;
};

// The same as the level list of the client's language file.
constexpr auto LEVELS = std::to_array<Level>({
    {0, "Tân thủ"},           {25, "Tập sự"},         {80, "Học việc"},        {240, "Nghiệp dư"},
    {520, "Tay chơi mới"},    {1250, "Tay chơi khá"}, {2500, "Tay chơi giỏi"}, {4300, "Bán chuyên"},
    {7000, "Chuyên nghiệp"},  {11000, "Lão luyện"},   {17000, "Cao thủ"},      {26000, "Đại cao thủ"},
    {39000, "Sát thủ"},       {57000, "Cá mập"},      {82000, "Chuyên gia"},   {120000, "Bậc thầy"},
    {170000, "Đại sư"},       {240000, "Ngôi sao"},   {340000, "Siêu sao"},    {480000, "Quán quân"},
    {680000, "Bá chủ"},       {960000, "Vua bài"},    {1350000, "Thánh bài"},  {1900000, "Thần bài"},
    {2700000, "Huyền thoại"},
});

constexpr long long CHIPS_PER_LEVEL = 2000;
constexpr long long MILESTONE_CHIPS_PER_LEVEL = 4000;
constexpr int MILESTONE = 5;

} // namespace

long long levelUpChips(int level) {
    if (level < 2 || level > static_cast<int>(LEVELS.size())) {
        return 0;
    }
    // Level 7 pays 14,000 chips; level 10, a multiple of five, pays 20,000 + 40,000 = 60,000.
    return CHIPS_PER_LEVEL * level + (level % MILESTONE == 0 ? MILESTONE_CHIPS_PER_LEVEL * level : 0);
}

int levelOf(int experience) {
    // Finds the first row that begins above the experience, whose index equals the level reached:
    // 80 gives index 3, so level 3. Negative experience gives index 0, which is raised to level 1.
    const auto next = std::ranges::upper_bound(LEVELS, experience, {}, &Level::from);
    return std::max(1, static_cast<int>(next - LEVELS.begin()));
}

int experienceFor(int level) {
    return LEVELS[std::clamp(level, 1, static_cast<int>(LEVELS.size())) - 1].from;
}

QString titleOf(int experience) {
    return LEVELS[levelOf(experience) - 1].title;
}

} // namespace cardora::devserver

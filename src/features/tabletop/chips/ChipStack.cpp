/*
 * Draws a list of chips as one batch by stamping shared pictures. Each stack uses the same six
 * images, so a stamp's position and alpha hold only until the next chip is drawn.
 */
#include "features/tabletop/chips/ChipStack.h"

#include "framework/support/Singleton.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

/// In the order of `ChipInfo::Number`.
constexpr const char* PICTURES[] = {"room-chip-odd-1",  "room-chip-even-1", "room-chip-odd-2",
                                    "room-chip-even-2", "room-chip-odd-5",  "room-chip-even-5"};

struct Stamps {
    Stamps() {
        for (const char* picture : PICTURES)
            images.emplace_back(make<Image>(picture))->centerPivot();
    }

    std::vector<Ref<Image>> images;
};

// `ODD_1` gives index 0, so reordering `PICTURES` without the enum would draw the wrong chips.
Image& getChip(ChipInfo::Number number) {
    return *Singleton::getInstance<Stamps>().images[number - ChipInfo::ODD_1];
}

} // namespace

void ChipStack::show(const ChipInfos& chips) {
    reset();
    for (const ChipInfo& chip : chips) {
        Image& stamp = getChip(chip.number);
        stamp.setPosition(chip.position);
        stamp.setAlpha(chip.alpha);
        addImage(stamp);
    }
}

} // namespace cardora

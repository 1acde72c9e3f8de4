/*
 * Lays out copies of one picture from left to right.
 */
#include "features/tournaments/sng/items/StarCom.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr double OVERLAP = 2;

} // namespace

StarCom::StarCom(const QString& pictureName, int count) {
    for (int index = 0; index < count; ++index) {
        const auto emblem = add<Image>(pictureName);
        // With a width of 20 and a scaled overlap of 2, emblems start at 0, 18, 36.
        emblem->setX(index * (emblem->width() - layoutScale(OVERLAP)));
    }
    setTouchable(false);
}

} // namespace cardora

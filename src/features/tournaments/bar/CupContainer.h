#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class VXAnimation;

/// The cups that the player has won in the points ranking, with the total of entries above them.
class CupContainer : public Sprite {
public:
    static constexpr int CUPS = 3;

    CupContainer();

    /// Reads "total,first,second,third"; nothing shows for an empty text.
    void productContainer(const QString& prize);

private:
    std::vector<Ref<Image>> _cups;
    std::vector<Ref<VXAnimation>> _glints;
};

} // namespace cardora

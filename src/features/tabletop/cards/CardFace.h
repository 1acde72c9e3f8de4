#pragma once

#include "domain/Card.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The face of a card, put together from a ground, a rank, a small suit and a large picture.
/// Until it is given a card it shows the ace of hearts.
class CardFace : public Sprite {
public:
    CardFace();

    /// A code that names no card changes nothing.
    void show(Card card);

private:
    Ref<Image> _number;
    Ref<Image> _smallVariety;
    Ref<Image> _bigVariety;
};

} // namespace cardora

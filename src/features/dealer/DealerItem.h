#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class Texture;

/// One dealer of the carousel: her picture over a name plate. Its origin is the middle of the plate's top
/// edge.
class DealerItem : public Sprite {
public:
    DealerItem(int id, const QString& name, const Ref<Texture>& picture);

    [[nodiscard]] int id() const { return _id; }

    /// The selected dealer is lit and larger. Without a time the look changes at once.
    void setSelected(bool selected, std::optional<Duration> time = {});

private:
    int _id;
    Ref<Button> _namePlate;
};

} // namespace cardora

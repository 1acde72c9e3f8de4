#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// The two lines of a seat: the name or the last action above the photo, and the chips below it.
class SeatCaptions : public Sprite {
public:
    SeatCaptions();

    void setPlayerName(const QString& name);
    void setChips(qint64 chips);
    void showName();
    void showStatus(const QString& status);

private:
    Ref<Label> _nameLabel;
    Ref<Label> _statusLabel;
    Ref<Label> _chipLabel;
};

} // namespace cardora

#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class Value;

/// The strip along the top of the hall: the way back, the number of players online and the player's chips.
class HallHeader : public Sprite {
public:
    HallHeader();

    Signal<> returnTriggered;

    /// The band in which the controls are centred.
    [[nodiscard]] static QRectF band();

    void showOnline(qint64 players);

private:
    void addReadout(const QRectF& area, const QString& icon);
    void showChips(const Value& money);

    Ref<Label> _online;
    Ref<Label> _chips;
};

} // namespace cardora

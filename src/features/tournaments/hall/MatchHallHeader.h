#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class Value;

/// The top of both tournament halls: the return button and the clock at the left, and at the right the
/// player's chips and tickets beside the shop button. Both readouts follow the user record.
class MatchHallHeader : public Sprite {
public:
    /// Where the readouts lie, in design pixels from the right edge.
    struct Readouts {
        QRectF chips;
        QRectF tickets;
    };

    static constexpr double HEIGHT = 102;

    explicit MatchHallHeader(Readouts readouts);

    Signal<> returnTriggered;

    /// The band that the header's buttons stand in, in screen pixels.
    [[nodiscard]] static QRectF band();

private:
    [[nodiscard]] Ref<Label> addReadout(const QRectF& area, const char* icon);
    void showChips(const Value& money);
    void showTickets(const Value& tickets);

    Readouts _readouts;
    Ref<Label> _chips;
    Ref<Label> _tickets;
};

} // namespace cardora

#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace cardora {

class Label;

/// The plate under a stack of chips that tells its amount.
class BetInZone : public Sprite {
public:
    /// For bets, and for pots.
    [[nodiscard]] static TextFormat whiteChipBitmapFontTextFormat();
    [[nodiscard]] static TextFormat yellowChipBitmapFontTextFormat();

    explicit BetInZone(const TextFormat& format);

    void setChipLabel(qint64 value);
    void setText(const QString& text);

private:
    Ref<Label> _label;
};

} // namespace cardora

#pragma once

#include "platform/core/Timeout.h"

#include <QString>

namespace cardora {

class CardTypeTip;
class Sprite;

/// Tells the player what he holds: names the hand above his seat, and highlights the cards that make it.
class HandTypeHint : public Owner {
public:
    /// The tip goes beneath everything else in `layer`.
    explicit HandTypeHint(Sprite& layer);

    /// Waits until the cards have turned over. A newer request replaces one that waits.
    void showSoon(const QString& text);
    void show(const QString& text);
    void hide();

private:
    Ref<CardTypeTip> _tip;
    Timeout _pending;
};

} // namespace cardora

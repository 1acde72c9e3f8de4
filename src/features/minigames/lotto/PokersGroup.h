#pragma once

#include "domain/Card.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class Label;

/// A fan of five cards with the share of the pool that their hand wins written beneath. It takes no touches.
class PokersGroup : public Control {
public:
    static constexpr int COUNT = 5;

    explicit PokersGroup(const std::array<Card, COUNT>& cards);

    /// The caption: the hand's name and its share in per cent.
    void setDistributionScale(const QString& handName, int share);

    [[nodiscard]] QString caption() const;

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Sprite> _fan;
    Ref<Label> _caption;
    QString _captionText;
};

} // namespace cardora

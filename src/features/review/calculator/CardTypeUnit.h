#pragma once

#include "domain/Card.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class Label;
class NineSliceImage;

/// One row of the odds panel: a sample hand of a hand type, its name, and the chance that the player's hand
/// ends as one. The panel highlights the likeliest row.
class CardTypeUnit : public Control {
public:
    static constexpr QSizeF SIZE{320, 70};

    /// Prepares the text styles that all rows share.
    static void init();

    /// "12.5%", "12%", "0%".
    [[nodiscard]] static QString probabilityText(double value);

    CardTypeUnit(const std::array<Card, 5>& cards, const QString& typeName);

    void setProbability(double value);
    void hightLight();
    void normalize();

    /// Empty until the first value.
    [[nodiscard]] QString probabilityShown() const;

protected:
    void initialize() override;
    void draw() override;

private:
    void addCards();
    void addNameBar();
    void addProbability();
    void showState();

    std::array<Card, 5> _cards;
    QString _typeName;
    std::optional<double> _probability;
    bool _highlighted = false;

    Ref<NineSliceImage> _frame;
    Ref<NineSliceImage> _greyBar;
    Ref<NineSliceImage> _yellowBar;
    Ref<Label> _name;
    Ref<Label> _caption;
    Ref<Label> _value;
};

} // namespace cardora

#pragma once

#include "domain/Card.h"
#include "platform/widgets/Control.h"

#include <QStringList>
#include <array>

namespace cardora {

class Button;
class CardTypeUnit;
class Label;
class Touch;

/// The odds panel, which slides in from the table's left edge. It gives for each strong hand type the chance
/// that the player's hand ends as one, as the slot server works it out, and on the river the hand that he
/// holds. A hint beside the calculator button names the likeliest type while the panel is closed.
class CalculatorPanel : public Control {
public:
    static constexpr int ROWS = 8;
    static constexpr QSizeF SIZE{328, 640};
    /// Row 0 is the royal flush, row 7 two pairs.
    static const std::array<std::array<Card, 5>, ROWS> CARD_TYPE;

    /// Made once with the table. `gameBackground` takes the swipes that open and close the panel.
    CalculatorPanel(Button& triggeredButton, Sprite& screen, DisplayObject& gameBackground);

    void addListener();
    void removeListener();

    void slideIn();
    void slideOut();
    [[nodiscard]] bool isOpen() const { return parent() != nullptr; }

    /// None is -1.
    [[nodiscard]] int maxProbabilityIndex() const { return _maxProbabilityIndex; }
    void setMaxProbabilityIndex(int index);
    [[nodiscard]] const Label& maxProbabilityTip() const { return *_maxProbabilityTip; }

protected:
    void initialize() override;

private:
    void onTriggered();
    void onAdded();
    void onRemoved();
    void onStageTouch(const Touch& touch);
    void onSwipe(const Touch& touch);

    void update(const QStringList& values);
    void showCardType(int cardType);
    void clear();
    void showValues();
    void highlightLargest();
    void showTip();

    Button& _button;
    Sprite& _screen;
    DisplayObject& _gameBackground;

    std::array<double, ROWS> _typeProbability{};
    int _maxProbabilityIndex = -1;
    std::vector<Ref<CardTypeUnit>> _rows;
    Ref<Label> _maxProbabilityTip;
    double _calculatorButtonY = 0;

    /// The swipe: where it began (none once it strays into the right half), and where it moved last.
    std::optional<double> _swipeStart;
    double _swipeMove = 0;
    const double _halfStageWidth;
};

} // namespace cardora

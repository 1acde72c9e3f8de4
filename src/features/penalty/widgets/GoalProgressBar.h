#pragma once

#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

#include <array>

namespace cardora {

class Image;
class LabelWithBackground;
class ThreeSliceImage;

/// The penalty kick's vertical bar of total goals against three milestones set by the server. A reached
/// milestone shows its gift beside the bar, and a tap on the gift claims its reward.
class GoalProgressBar : public Control {
public:
    static constexpr int MILESTONES = 3;
    enum State { OPEN = 0, REACHED = 1, CLAIMED = 2 };

    GoalProgressBar();
    ~GoalProgressBar() override;

    void setTarget(const std::array<int, MILESTONES>& targets);
    void setResult(const std::array<int, MILESTONES>& states);

    [[nodiscard]] int vernierValue() const { return _vernierValue; }
    void setVernierValue(int value);

    [[nodiscard]] const std::array<int, MILESTONES>& results() const { return _resultArr; }
    /// The height of a milestone's segment, in design pixels.
    [[nodiscard]] double segmentHeight(int milestone) const;
    [[nodiscard]] bool isGiftShown(int milestone) const;
    [[nodiscard]] QString labelText(int milestone) const;

protected:
    void initialize() override;
    void draw() override;

private:
    void setSegmentHeight(int milestone, double designHeight);
    void onTouch(const Touch& touch);
    void claim(int milestone);
    void onClaimed(const QString& text);

    std::array<int, MILESTONES> _targetArr{};
    std::array<int, MILESTONES> _resultArr{};
    int _vernierValue = 0;
    std::array<Ref<ThreeSliceImage>, MILESTONES> _progressBarV;
    std::array<Ref<LabelWithBackground>, MILESTONES> _phaseLabelV;
    std::array<Ref<Image>, MILESTONES> _giftIconV;
    TouchHelper _touchHelper;
};

} // namespace cardora

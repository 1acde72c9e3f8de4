#pragma once

namespace cardora {

class Journey;

/// The tutorial on the stage, moved through as a player does: by its buttons, and by the moves that its steps
/// ask for at its table.
class TutorialSteps {
public:
    explicit TutorialSteps(Journey& journey) : _journey(journey) {}

    /// Taps the start button of the tutorial's offer, and returns once its table is shown.
    void start() const;
    /// Waits until the next button lights, and taps it.
    void next() const;
    void back() const;
    /// Moves on to that step: by the next button, or by the move that the step asks for.
    void forwardTo(int target) const;
    /// Moves on to the last step and taps its button that completes the tutorial.
    void finish() const;
    [[nodiscard]] static int step();

private:
    void raiseAllIn() const;

    Journey& _journey;
};

} // namespace cardora

#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Screen;
class VXAnimation;
class VXButton;

/// The column on the main page's right: the three halls and play-now, with their entrance and their glints.
class GameButtonGroup : public Sprite {
public:
    static constexpr double WIDTH = 319;

    explicit GameButtonGroup(Screen& screen);

    /// Leaves the main page for a table of the server's choice.
    static void playNow();

    /// Slides the buttons in one after the other, and calls back when the last has arrived.
    void playButton(const Callback<>& onArrived = {});
    void creatEffAni();
    void removeEff();

private:
    void addButton(const QString& picture, double top, const Callback<>& action);
    void playHallGlints();

    std::vector<Ref<VXButton>> _buttons;
    std::vector<Ref<VXAnimation>> _hallGlints;
    Ref<VXAnimation> _playNowGlint;
    Timer _glintCycle;
};

} // namespace cardora

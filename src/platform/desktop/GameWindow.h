#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Owner.h"
#include "platform/display/Touch.h"
#include "platform/display/paint/Renderer.h"

#include <QBasicTimer>
#include <QWidget>

namespace cardora {

class Surface;

/// The phone on the desktop: the mouse is the finger, Escape is back, and minimising suspends.
/// It runs the frame loop and shows what changed.
class GameWindow : public QWidget, public Owner {
public:
    GameWindow();
    ~GameWindow() override;

    void start();

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void runFrame();
    void scheduleNextFrame();
    void touch(TouchPhase phase, const QMouseEvent& event);
    void followFocus();

    Renderer _renderer;
    std::unique_ptr<Surface> _surface;
    QBasicTimer _frameTimer;
    Duration _nextFrame{};
    /// Whether the next frame waits longer than a frame's time, for want of anything to do.
    bool _isResting = false;
    bool _suspended = false;
    /// What a wheel has turned short of a whole step.
    int _wheelTurn = 0;
};

} // namespace cardora

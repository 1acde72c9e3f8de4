#include "platform/desktop/GameWindow.h"

#include "platform/core/Clock.h"
#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"
#include "platform/desktop/Surface.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Stage.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/web/NativeWebView.h"
#include "platform/widgets/Scroller.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>

namespace cardora {

GameWindow::GameWindow() {
    setFixedSize(stage().size().toSize());
    setFocusPolicy(Qt::StrongFocus);
    _surface = Surface::create(*this, _renderer);
    // Whatever reaches the game while the frames rest may change it, and brings the next frame forward.
    QCoreApplication::instance()->installEventFilter(this);
    NativeWebView::setHost(this);
    stage().focusChanged.add({this, &GameWindow::followFocus});
}

GameWindow::~GameWindow() {
    NativeWebView::setHost(nullptr);
}

// Shown first, so that the window system maps the window while the first frame is made; it shows nothing
// of its own until that frame is painted.
void GameWindow::start() {
    show();
    runFrame();
}

void GameWindow::timerEvent(QTimerEvent*) {
    runFrame();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool isNextFrame = watched == this && event->type() == QEvent::Timer &&
                             static_cast<QTimerEvent*>(event)->timerId() == _frameTimer.timerId();
    if (_isResting && !isNextFrame) {
        _isResting = false;
        // A frame at once brings the clocks up to the present, so that what the event sets moving starts
        // from now and not from the last frame.
        FrameLoop::instance().runFrame();
        _nextFrame = Clock::now();
        _frameTimer.start(0, Qt::PreciseTimer, this);
    }
    return false;
}

void GameWindow::runFrame() {
    FrameLoop::instance().runFrame();
    if (!_suspended) {
        Faults::guard([this] {
            if (const auto damage = _renderer.prepareFrame(); !damage.empty())
                _surface->present(damage);
        });
    }
    scheduleNextFrame();
}

// Frames keep to a grid, since a timer's whole milliseconds would miss the frame rate. When nothing moves or
// waits to be painted, they rest until a timer is due or anything else happens.
void GameWindow::scheduleNextFrame() {
    const FrameLoop& loop = FrameLoop::instance();
    const auto now = Clock::now();
    const Duration rest = stage().needsPaint() ? Duration::zero() : loop.restingTime();
    _isResting = rest > loop.frameTime();
    _nextFrame = std::max({now, _nextFrame + loop.frameTime(), now + rest});
    _frameTimer.start(qRound((_nextFrame - now).count()), Qt::PreciseTimer, this);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        touch(TouchPhase::Began, *event);
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    touch(TouchPhase::Moved, *event);
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        touch(TouchPhase::Ended, *event);
}

// A wheel scrolls the innermost scroller under the pointer that can move, as a drag on it would.
void GameWindow::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    _wheelTurn += turn.y() != 0 ? turn.y() : turn.x();
    const int steps = -_wheelTurn / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0)
        return;
    _wheelTurn %= QWheelEvent::DefaultDeltasPerStep;
    Faults::guard([&] {
        DisplayObject* object = stage().hitTest(event->position());
        for (; object; object = object->parent()) {
            auto* scroller = dynamic_cast<Scroller*>(object);
            if (scroller && scroller->scrollSteps(steps))
                return;
        }
    });
}

void GameWindow::touch(TouchPhase phase, const QMouseEvent& event) {
    // A word that is still being composed belongs to the input that the press may leave.
    if (phase == TouchPhase::Began && stage().focus())
        QGuiApplication::inputMethod()->commit();
    Faults::guard([&] { stage().touch(phase, event.position()); });
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const bool isPhoneKey = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Menu;
    if (isPhoneKey && !event->isAutoRepeat())
        event->key() == Qt::Key_Escape ? stage().pressBack() : stage().pressMenu();
    else if (auto* focus = stage().focus(); focus && !isPhoneKey)
        Faults::guard([&] { focus->keyPressed(*event); });
}

void GameWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (auto* focus = stage().focus())
        Faults::guard([&] { focus->inputMethodEvent(*event); });
}

QVariant GameWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    const auto* focus = stage().focus();
    if (query == Qt::ImEnabled)
        return focus != nullptr;
    return focus ? focus->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

void GameWindow::followFocus() {
    setAttribute(Qt::WA_InputMethodEnabled, stage().focus() != nullptr);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void GameWindow::changeEvent(QEvent* event) {
    if (event->type() != QEvent::WindowStateChange ||
        std::exchange(_suspended, isMinimized()) == isMinimized())
        return;
    if (_suspended) {
        device().deactivated.emitGuarded();
        device().suspended.emitGuarded();
        // A phone may end a game that it suspended without a word: all that the game stored is on the disk.
        EncryptedStore::settle();
    } else {
        device().activated.emitGuarded();
    }
}

} // namespace cardora

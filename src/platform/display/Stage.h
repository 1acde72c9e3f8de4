#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"

#include <optional>
#include <utility>
#include <vector>

class QImage;

namespace cardora {

class KeyboardFocus;
class TouchRouter;

/// The root of the display tree, as large as the screen. The window and the tests feed it their input.
class Stage : public Sprite {
public:
    Stage();
    ~Stage() override;

    Signal<> backPressed;
    Signal<> menuPressed;
    Signal<> focusChanged;

    [[nodiscard]] double stageWidth() const { return _size.width(); }
    [[nodiscard]] double stageHeight() const { return _size.height(); }
    void setStageSize(QSize size);

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color);

    /// The native layer: drawn above all children, pop-ups included, and asked first about touches.
    [[nodiscard]] Sprite& overlay() const { return *_overlay; }

    /// The one finger, in stage coordinates.
    void touch(TouchPhase phase, QPointF position);

    /// The phone's keys, as the player presses them: they raise `backPressed` and `menuPressed`.
    void pressBack();
    void pressMenu();

    /// For a window that has just left without the player's doing: a touch that begins within `area`, and
    /// the back key, before `until` were meant for the window, and reach nothing.
    void refuseWhatWasMeantFor(QRectF area, Duration until);

    /// Gives the keyboard to an object that implements `KeyboardFocus`, or to nobody.
    /// A press outside that object takes it away, before the pressed object hears of the press.
    void setFocus(const Ref<DisplayObject>& object);
    [[nodiscard]] KeyboardFocus* focus() const;

    /// The screen as it looks now.
    [[nodiscard]] QImage snapshot();

    [[nodiscard]] bool needsPaint() const { return _needsPaint; }
    void setNeedsPaint(bool needed = true) { _needsPaint = needed; }

    /// Paints the next frame whole, without comparing it with the last, so that the pictures which only the
    /// last frame showed are let go before those of the next are made. For a change of the whole screen.
    void repaintWhole() {
        _isRepaintingWhole = true;
        setNeedsPaint();
        repaintingWhole.emit();
    }
    /// Raised by `repaintWhole`: what a painter keeps only to spare itself work can go at once.
    Signal<> repaintingWhole;
    [[nodiscard]] bool takeWholeRepaint() { return std::exchange(_isRepaintingWhole, false); }

    [[nodiscard]] QRectF localBounds() const override { return {{}, _size}; }
    void render(Canvas& canvas) override;
    /// The renderer keeps the stage's whole drawing.
    [[nodiscard]] Retained* retained() override { return nullptr; }

protected:
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    struct Refusal {
        QRectF area;
        Duration until;
    };

    void dropFocusUnlessWithin(const DisplayObject* pressed);
    /// Anywhere, for the back key.
    [[nodiscard]] bool isRefused(std::optional<QPointF> position);

    QSize _size{1280, 720};
    Color _color = BLACK;
    bool _needsPaint = true;
    bool _isRepaintingWhole = false;
    Ref<Sprite> _overlay;
    WeakRef<DisplayObject> _focus;
    std::unique_ptr<TouchRouter> _touches;
    std::vector<Refusal> _refusals;
};

[[nodiscard]] Stage& stage();

} // namespace cardora

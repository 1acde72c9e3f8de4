#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Signal.h"
#include "platform/display/Color.h"
#include "platform/display/Touch.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

class QTransform;

namespace cardora {

class Canvas;
class Glow;
class Sprite;
struct Retained;

/// Anything in the display tree. Coordinates are screen pixels, in the space of the parent.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// How many display objects have been made so far in this process; for measuring what a scene makes.
    [[nodiscard]] static std::uint64_t madeSoFar();

    /// These fire synchronously; the two stage notices fire on every descendant too.
    Signal<> added;
    Signal<> removed;
    Signal<> addedToStage;
    Signal<> removedFromStage;

    /// Touches on this object and on its descendants.
    Signal<Touch> touched;

    [[nodiscard]] double x() const { return _position.x(); }
    [[nodiscard]] double y() const { return _position.y(); }
    [[nodiscard]] QPointF position() const { return _position; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    /// The local point that sits at `position`, and about which the object scales and turns.
    [[nodiscard]] QPointF pivot() const { return _pivot; }
    void setPivot(QPointF pivot);
    void centerPivot();

    /// A negative scale mirrors.
    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    /// In radians, clockwise; read back within ±π.
    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double radians);

    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    [[nodiscard]] bool isVisible() const { return _visible; }
    void setVisible(bool visible);

    [[nodiscard]] BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);

    /// A soft light of that colour round the object's shape, or none.
    void setGlow(std::optional<Color> color);
    [[nodiscard]] Glow* glow() const { return _glow.get(); }

    /// In local coordinates. What lies outside is neither drawn nor touched.
    [[nodiscard]] std::optional<QRectF> clipRect() const { return _clipRect; }
    void setClipRect(std::optional<QRectF> rect);

    [[nodiscard]] const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    /// The size of `bounds`. Setting it scales the object; controls and sliced images resize instead.
    [[nodiscard]] double width() const { return bounds().width(); }
    [[nodiscard]] double height() const { return bounds().height(); }
    [[nodiscard]] QSizeF size() const { return bounds().size(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setSize(QSizeF size) { setSize(size.width(), size.height()); }

    /// The content's extent in the object's own coordinates.
    [[nodiscard]] virtual QRectF localBounds() const = 0;
    [[nodiscard]] QRectF bounds() const;
    [[nodiscard]] QRectF stageBounds() const;
    [[nodiscard]] QRectF boundsIn(const DisplayObject& space) const;

    /// Moves the object so that the centre of its bounds lies at that point of the parent.
    void centerAt(QPointF center);

    [[nodiscard]] QTransform transform() const;
    [[nodiscard]] QTransform transformToStage() const;
    [[nodiscard]] QPointF localToGlobal(QPointF local = {}) const;
    [[nodiscard]] QPointF globalToLocal(QPointF global) const;

    /// An untouchable object lets touches through, and so do its descendants.
    [[nodiscard]] bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// With a hit area, the object takes exactly the touches in that local rectangle, and takes them whole.
    [[nodiscard]] std::optional<QRectF> hitArea() const { return _hitArea; }
    void setHitArea(std::optional<QRectF> area) { _hitArea = area; }

    /// The topmost touchable object at a local point: this one, a descendant or null.
    [[nodiscard]] DisplayObject* hitTest(QPointF local);

    [[nodiscard]] Sprite* parent() const { return _parent; }
    [[nodiscard]] bool isOnStage() const { return _onStage; }

    /// The object stays alive to the end of the frame, so its own handler may call this.
    void removeFromParent();

    /// Removes the object for good: its and its descendants' timers, tweens and replies end at once.
    void dispose();

    /// What the object itself shows, for tests and tree dumps.
    [[nodiscard]] virtual QString shownText() const { return {}; }
    [[nodiscard]] virtual QString shownPicture() const { return {}; }

    /// Draws the content in local coordinates.
    virtual void render(Canvas& canvas) = 0;

    /// Lets go of the pictures that this object and its descendants keep for painting, and stays where it is:
    /// the next painting makes them again.
    virtual void releasePictures() {}

    /// Starts a drawing of the tree and gives its number; a change of looks is stamped with the number of the
    /// drawing during or after which it happened.
    static std::uint64_t beginPainting();
    /// The drawing during or after which this object or one of its descendants last changed its looks.
    [[nodiscard]] std::uint64_t changedIn() const { return _changedIn; }

    /// What a container kept of its last drawing, made at first use; none for an object that keeps none.
    [[nodiscard]] virtual Retained* retained() { return nullptr; }
    /// Lets go of what a container kept of its last drawing, as when nothing shows it.
    virtual void forgetRetained() {}

protected:
    [[nodiscard]] virtual DisplayObject* hitTestContent(QPointF local);

    /// The platform's own hooks, called before the stage notices. Game code listens to those instead.
    virtual void enterStage() {}
    virtual void leaveStage() {}

    /// Whether an ancestor keeps the pictures of what leaves the stage with it.
    [[nodiscard]] bool arePicturesKeptOffStage() const;

    /// To be called after any change of looks.
    void requestPaint() const;

private:
    friend class Sprite;
    friend class Stage;

    template <class T>
    void changeLooks(T& property, const T& value);
    /// Stamps this object and its ancestors with the drawing now under way or last made.
    void noteChange() const;
    virtual void setOnStage(bool onStage);
    virtual void endCallbacks();

    Sprite* _parent = nullptr;
    QString _name;
    QPointF _position;
    QPointF _pivot;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    std::optional<QRectF> _clipRect;
    std::optional<QRectF> _hitArea;
    std::unique_ptr<Glow> _glow;
    BlendMode _blendMode = BlendMode::Normal;
    bool _visible = true;
    bool _touchable = true;
    bool _onStage = false;
    mutable std::uint64_t _changedIn;
};

} // namespace cardora

#pragma once

#include "platform/display/Sprite.h"

#include <limits>

namespace cardora {

/// What about a control needs drawing again.
enum class Invalid : unsigned {
    Size = 1 << 0,
    Data = 1 << 1,
    Styles = 1 << 2,
    State = 1 << 3,
    Layout = 1 << 4,
    Selected = 1 << 5,
    Scroll = 1 << 6,
    All = ~0u,
};

/// A sprite with a size of its own, which builds itself once (`initialize`) and lays itself out (`draw`) at
/// most once a frame however many of its properties were set.
class Control : public Sprite {
public:
    Signal<> resized;

    /// Asks for `draw` before the next paint. Asking while drawing draws once more.
    void invalidate(Invalid what = Invalid::All);

    /// Initialises and draws now, if either is due; on the stage or off it.
    void validate();

    [[nodiscard]] bool isInitialized() const { return _initialized; }

    [[nodiscard]] bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    /// These set the explicit size, which holds over the measured one.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void clearExplicitSize();
    [[nodiscard]] std::optional<double> explicitWidth() const { return _explicitWidth; }
    [[nodiscard]] std::optional<double> explicitHeight() const { return _explicitHeight; }

    /// Limits of the measured size.
    [[nodiscard]] QSizeF maxSize() const { return _maxSize; }
    void setMinWidth(double width);
    void setMinHeight(double height);
    void setMaxWidth(double width);

    /// The laid-out size, before scaling: explicit, else measured.
    [[nodiscard]] QSizeF actualSize() const;
    [[nodiscard]] double actualWidth() const { return actualSize().width(); }
    [[nodiscard]] double actualHeight() const { return actualSize().height(); }

    /// The laid-out size; for a control that was never given or measured one, its children's bounds.
    [[nodiscard]] QRectF localBounds() const override;

protected:
    /// Runs once: on first reaching the stage, before the added-to-stage handlers, or at the first
    /// `validate`.
    virtual void initialize() {}
    virtual void draw() {}

    /// Within `draw`, whether this drawing is due to `what`; elsewhere, whether the next one is.
    [[nodiscard]] bool isInvalid(Invalid what = Invalid::All) const;

    /// Reports the content's size, usually from `draw`. Returns whether the laid-out size changed.
    bool setMeasuredSize(QSizeF size);

    void enterStage() override;

private:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    void initializeOnce();
    template <class T>
    void changeSize(T& property, const T& value);

    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    std::optional<QSizeF> _measuredSize;
    QSizeF _minSize{0, 0};
    QSizeF _maxSize{UNLIMITED, UNLIMITED};
    unsigned _invalid = unsigned(Invalid::All);
    unsigned _beingDrawn = 0;
    bool _initialized = false;
    bool _initializing = false;
    bool _enabled = true;
};

} // namespace cardora

#pragma once

#include "platform/core/Duration.h"
#include "platform/text/TextFormat.h"
#include "platform/widgets/Skin.h"
#include "platform/widgets/Widget.h"

#include <array>

namespace cardora {

class Label;
class SkinSlot;

/// A state without a look of its own takes that of `Selected` (if it is selected), then of its unselected
/// counterpart, then of `Up`.
enum class ButtonState { Up, Down, Disabled, Selected, SelectedDown, SelectedDisabled };

enum class IconPosition { Left, Right, Top, Bottom };

/// A skin with an icon and a label on it, each chosen by state: `add<Button>("ok-up", "ok-down")`.
/// Without an explicit size it is as large as its up skin, or larger if the content needs it.
class Button : public Widget {
public:
    explicit Button(const Skin& up = {}, const Skin& down = {}, const Skin& disabled = {});
    ~Button() override;

    /// A touch that began on the button ended on it, and no scroller took it meanwhile.
    Signal<> triggered;

    void setSkins(const Skin& up, const Skin& down = {}, const Skin& disabled = {});
    void setSkin(ButtonState state, const Skin& skin);
    [[nodiscard]] const Skin& skin(ButtonState state = ButtonState::Up) const;

    void setIcon(const Skin& icon) { setIcon(ButtonState::Up, icon); }
    void setIcon(ButtonState state, const Skin& icon);
    [[nodiscard]] const Skin& icon(ButtonState state = ButtonState::Up) const;

    [[nodiscard]] const QString& label() const;
    void setLabel(const QString& text);
    void setLabel(const QString& text, const TextFormat& format);
    void setLabelFormat(const TextFormat& format) { setLabelFormat(ButtonState::Up, format); }
    void setLabelFormat(ButtonState state, const TextFormat& format);

    /// For wrapping, markup or another renderer.
    [[nodiscard]] Label& labelView() const { return *_label; }

    /// Icon and label stand together, `gap` apart, centred inside the padding unless aligned otherwise.
    void setIconPosition(IconPosition position);
    void setGap(double gap);
    void setPadding(const Padding& padding);
    void setContentAlign(Align horizontal, Align vertical = Align::Center);

    /// These shift one of the two from its place.
    void setIconOffset(QPointF offset);
    void setLabelOffset(QPointF offset);

    /// A smaller button takes touches in a centred area of this size.
    void setMinTouchSize(QSizeF size) { _minTouchSize = size; }

    /// Touches that begin before that time of `Clock::now` are not taken, so that a button that has just
    /// come up where another stood does not take a tap meant for that one.
    void refuseTouchesBefore(Duration time) { _refusedBefore = time; }
    [[nodiscard]] Duration refusesTouchesBefore() const { return _refusedBefore; }

    [[nodiscard]] bool isPressed() const { return _pressed; }
    [[nodiscard]] ButtonState state() const;

    void setEnabled(bool enabled) override;

protected:
    void draw() override;
    void leaveStage() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

    [[nodiscard]] virtual bool looksSelected() const { return false; }

    /// Measures the button and places the skin and the icon of the present state, and the label.
    virtual void arrange(const Skin& skin, const Skin& icon);

    [[nodiscard]] QPointF iconOffset() const { return _iconOffset; }
    [[nodiscard]] QPointF labelOffset() const { return _labelOffset; }

private:
    static constexpr std::size_t STATE_COUNT = 6;

    template <class T>
    using PerState = std::array<T, STATE_COUNT>;

    void onTouch(const Touch& touch);
    void letGo();
    [[nodiscard]] QRectF touchArea() const;
    [[nodiscard]] bool isIconBesideLabel() const;
    void limitLabelWidth(const Skin& icon);

    PerState<Skin> _skins;
    PerState<Skin> _icons;
    PerState<std::optional<TextFormat>> _labelFormats;
    Ref<SkinSlot> _skinSlot;
    Ref<SkinSlot> _iconSlot;
    Ref<Label> _label;

    IconPosition _iconPosition = IconPosition::Left;
    double _gap = 0;
    Padding _padding;
    Align _horizontalAlign = Align::Center;
    Align _verticalAlign = Align::Center;
    QPointF _iconOffset;
    QPointF _labelOffset;
    QSizeF _minTouchSize{0, 0};

    bool _followsTouch = false;
    Duration _refusedBefore{};
    bool _pressed = false;
};

} // namespace cardora

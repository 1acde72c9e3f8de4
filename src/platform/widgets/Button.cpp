/*
 * Shows a skin, an icon and a label chosen by the button's state, and turns touches into
 * `triggered`. Setters record a value and ask for a redraw; `draw` then picks the looks for the
 * present state and hands them to `arrange`, which measures and places them. Touch handling
 * changes only the pressed flag, from which `state` is derived together with enabling and
 * selection.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/SkinSlot.h"

namespace cardora {

namespace {

// `Up` is 0 and `Selected` is 3. The selected states follow in the same order as the unselected
// ones, which `lookFor` relies on.
constexpr int UP = static_cast<int>(ButtonState::Up);
constexpr int SELECTED = static_cast<int>(ButtonState::Selected);

// `SelectedDown` is 4 and tries 4, 3, then 4 % 3 = 1, which is `Down`, and at last 0. The result
// refers into the array and may be an empty look.
template <class Looks>
const auto& lookFor(const Looks& looks, ButtonState state) {
    const int own = static_cast<int>(state);
    for (const int candidate : {own, own >= SELECTED ? SELECTED : own, own % SELECTED}) {
        if (looks[candidate])
            return looks[candidate];
    }
    return looks[UP];
}

} // namespace

Button::Button(const Skin& up, const Skin& down, const Skin& disabled)
    : _skinSlot(add<SkinSlot>()), _iconSlot(add<SkinSlot>()), _label(add<Label>()) {
    setSkins(up, down, disabled);
    touched.add({this, &Button::onTouch});
    // Also catches changes made directly through `labelView`.
    _label->resized.add({this, [this] { invalidate(Invalid::Layout); }});
}

Button::~Button() = default;

void Button::setSkins(const Skin& up, const Skin& down, const Skin& disabled) {
    setSkin(ButtonState::Up, up);
    setSkin(ButtonState::Down, down);
    setSkin(ButtonState::Disabled, disabled);
}

void Button::setSkin(ButtonState state, const Skin& skin) {
    _skins[static_cast<int>(state)] = skin;
    invalidate(Invalid::Styles);
}

const Skin& Button::skin(ButtonState state) const {
    return lookFor(_skins, state);
}

void Button::setIcon(ButtonState state, const Skin& icon) {
    _icons[static_cast<int>(state)] = icon;
    invalidate(Invalid::Styles);
}

const Skin& Button::icon(ButtonState state) const {
    return lookFor(_icons, state);
}

const QString& Button::label() const {
    return _label->text();
}

void Button::setLabel(const QString& text) {
    _label->setText(text);
    invalidate(Invalid::Data);
}

void Button::setLabel(const QString& text, const TextFormat& format) {
    setLabel(text);
    setLabelFormat(format);
}

void Button::setLabelFormat(ButtonState state, const TextFormat& format) {
    change(_labelFormats[static_cast<int>(state)], format);
}

void Button::setIconPosition(IconPosition position) {
    change(_iconPosition, position);
}

void Button::setGap(double gap) {
    change(_gap, gap);
}

void Button::setPadding(const Padding& padding) {
    change(_padding, padding);
}

void Button::setContentAlign(Align horizontal, Align vertical) {
    change(_horizontalAlign, horizontal);
    change(_verticalAlign, vertical);
}

void Button::setIconOffset(QPointF offset) {
    change(_iconOffset, offset);
}

void Button::setLabelOffset(QPointF offset) {
    change(_labelOffset, offset);
}

// Disabled outranks pressed.
ButtonState Button::state() const {
    using enum ButtonState;
    if (!isEnabled())
        return looksSelected() ? SelectedDisabled : Disabled;
    if (_pressed)
        return looksSelected() ? SelectedDown : Down;
    return looksSelected() ? Selected : Up;
}

// A touch under way is dropped, and enabling the button again does not resume it; only a new touch
// can press it.
void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled)
        letGo();
}

void Button::draw() {
    _skinSlot->show(skin(state()));
    _iconSlot->show(icon(state()));
    if (const auto& format = lookFor(_labelFormats, state()))
        _label->setFormat(*format);
    arrange(_skinSlot->skin(), _iconSlot->skin());
}

// The label's width is limited before anything is measured, since wrapping can change its height.
// Content of 75 by 20 with a padding of 10 on each side needs 95 by 40; an up skin of 80 by 50
// makes that 95 by 50.
void Button::arrange(const Skin& skin, const Skin& icon) {
    limitLabelWidth(icon);
    std::vector<std::pair<DisplayObject*, QPointF>> parts;
    if (icon)
        parts.emplace_back(&*icon, _iconOffset);
    if (!label().isEmpty())
        parts.emplace_back(_label.get(), _labelOffset);
    // The layout follows list order, so reversing puts the label ahead of the icon.
    if (_iconPosition == IconPosition::Right || _iconPosition == IconPosition::Bottom)
        std::ranges::reverse(parts);

    std::vector<QSizeF> sizes;
    for (const auto& [part, offset] : parts)
        sizes.push_back(settledSize(*part));
    const Layout layout{.flow = isIconBesideLabel() ? Flow::Horizontal : Flow::Vertical,
                        .gap = _gap,
                        .horizontalAlign = Align::Center,
                        .verticalAlign = Align::Center};
    const Arrangement content = layout.arrange(sizes, {0, 0});

    // Measuring the up skin rather than the present one keeps the size steady when a press swaps
    // skins.
    const QSizeF skinSize = (_skins[UP] ? _skins[UP] : skin).naturalSize();
    setMeasuredSize(content.size.grownBy(_padding).expandedTo(skinSize));
    const QRectF area({}, actualSize());
    skin.stretchOver(area);

    // Offsets are added after measuring, so they move a part without enlarging the button.
    const QPointF corner = aligned(content.size, area - _padding, _horizontalAlign, _verticalAlign);
    for (std::size_t index = 0; index < parts.size(); ++index)
        placeAt(*parts[index].first, corner + content.places[index].topLeft() + parts[index].second);
}

bool Button::isIconBesideLabel() const {
    return _iconPosition == IconPosition::Left || _iconPosition == IconPosition::Right;
}

// An icon above or below takes no width. With an explicit width of 100, paddings of 10, an icon 20
// wide and a gap of 5, the label gets 100 - 20 - 25 = 55.
void Button::limitLabelWidth(const Skin& icon) {
    const double iconRoom = icon && isIconBesideLabel() ? icon->width() + _gap : 0;
    const double width = explicitWidth().value_or(maxSize().width());
    _label->setMaxWidth(std::max(0.0, width - _padding.left() - _padding.right() - iconRoom));
}

void Button::onTouch(const Touch& touch) {
    // Decided once, at the start: a touch refused here stays refused until it ends.
    if (touch.began())
        _followsTouch = isEnabled() && touch.startTime >= _refusedBefore;
    if (!_followsTouch || touch.isClaimedByOtherThan(*this))
        return letGo();

    // A touch that has not moved counts as inside even if the button has shifted under it. Sliding
    // out releases the look, and sliding back presses it again.
    const bool isInside =
        touch.position == touch.startPosition || touchArea().contains(touch.positionIn(*this));
    change(_pressed, isInside, Invalid::State);
    if (!touch.ended())
        return;
    // The press ends before the signal, so handlers find the button released.
    letGo();
    if (isInside)
        triggered.emit();
}

void Button::letGo() {
    _followsTouch = false;
    change(_pressed, false, Invalid::State);
}

// A button removed in mid-touch must not trigger from that touch later.
void Button::leaveStage() {
    letGo();
}

// An explicit hit area wins over the minimum size. With a minimum of 40 by 40, a button of 20 by
// 60 takes touches in 40 by 60, reaching 10 further on either side.
QRectF Button::touchArea() const {
    if (hitArea())
        return *hitArea();
    const QRectF own = localBounds();
    QRectF area({}, own.size().expandedTo(_minTouchSize));
    area.moveCenter(own.center());
    return area;
}

// The button itself is the target, not its icon or label.
DisplayObject* Button::hitTestContent(QPointF local) {
    return touchArea().contains(local) ? this : nullptr;
}

} // namespace cardora

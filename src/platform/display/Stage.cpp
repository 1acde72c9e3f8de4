/*
 * Feeds the window's input into the display tree and paints that tree with the overlay last. A
 * touch that begins is checked against the refusals, hit-tested, allowed to take the focus away,
 * and only then given to the router. Setters of size and color merely mark the stage for painting.
 */
#include "platform/display/Stage.h"

#include "platform/core/Clock.h"
#include "platform/core/Immortal.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/paint/Canvas.h"

#include <algorithm>

namespace cardora {

Stage& stage() {
    static Immortal<Ref<Stage>> instance([] { return make<Stage>(); });
    return **instance;
}

Stage::Stage() : _overlay(make<Sprite>()), _touches(std::make_unique<TouchRouter>()) {
    _onStage = true;
    _overlay->_onStage = true;
    _overlay->_parent = this;
}

Stage::~Stage() = default;

void Stage::setStageSize(QSize size) {
    _size = size;
    setNeedsPaint();
}

void Stage::setColor(Color color) {
    _color = color;
    setNeedsPaint();
}

void Stage::touch(TouchPhase phase, QPointF position) {
    // Later phases skip the refusals, so a finger already down when one is added can still move
    // and lift.
    if (phase != TouchPhase::Began) {
        _touches->follow(phase, position);
        return;
    }
    if (isRefused(position))
        return;
    // Held by reference, since dropping the focus runs outside handlers before the router gets the
    // target.
    const auto target = refTo(hitTestContent(position));
    dropFocusUnlessWithin(target.get());
    _touches->begin(target, position);
}

void Stage::pressBack() {
    if (!isRefused(std::nullopt))
        backPressed.emitGuarded();
}

void Stage::pressMenu() {
    menuPressed.emitGuarded();
}

void Stage::refuseWhatWasMeantFor(QRectF area, Duration until) {
    _refusals.push_back({area, until});
}

bool Stage::isRefused(std::optional<QPointF> position) {
    const Duration now = Clock::now();
    // The end is exclusive: a refusal until 500 no longer counts at 500.
    std::erase_if(_refusals, [now](const Refusal& refusal) { return refusal.until <= now; });
    return std::ranges::any_of(_refusals, [position](const Refusal& refusal) {
        return !position || refusal.area.contains(*position);
    });
}

void Stage::setFocus(const Ref<DisplayObject>& object) {
    // The new focus is stored first, so `focusLost` already sees it through `focus`. Setting the
    // same object again, or null after the old one died, raises nothing.
    const auto previous = std::exchange(_focus, object).lock();
    if (previous == object)
        return;
    if (auto* keyboard = dynamic_cast<KeyboardFocus*>(previous.get()))
        keyboard->focusLost();
    focusChanged.emit();
}

KeyboardFocus* Stage::focus() const {
    const auto object = _focus.lock();
    return object && object->isOnStage() ? dynamic_cast<KeyboardFocus*>(object.get()) : nullptr;
}

// Climbs from the pressed object through its parents; a press on the focused object or inside it
// keeps the focus.
void Stage::dropFocusUnlessWithin(const DisplayObject* pressed) {
    const auto focused = _focus.lock();
    while (pressed && pressed != focused.get())
        pressed = pressed->parent();
    if (!pressed)
        setFocus(nullptr);
}

QImage Stage::snapshot() {
    return Canvas::picture(*this, QRect({}, _size), QImage::Format_RGB32);
}

void Stage::render(Canvas& canvas) {
    canvas.fillRect(localBounds(), _color);
    Sprite::render(canvas);
    canvas.draw(*_overlay);
}

DisplayObject* Stage::hitTestContent(QPointF local) {
    if (auto* hit = _overlay->hitTest(local))
        return hit;
    auto* hit = Sprite::hitTestContent(local);
    // Falling back to the stage gives a press on empty ground a target too.
    return hit ? hit : this;
}

} // namespace cardora

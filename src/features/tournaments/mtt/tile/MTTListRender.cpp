/*
 * Wraps one tournament's view in a list tile. draw() replaces the view when the record changes,
 * and touches scale that view and emit the tap signal.
 */
#include "features/tournaments/mtt/tile/MTTListRender.h"

#include "domain/match/TournamentVO.h"
#include "features/tournaments/mtt/tile/MTTListRenderNormalStatus.h"
#include "features/tournaments/mtt/tile/MTTListRenderOverStatus.h"
#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"

namespace cardora {

namespace {

constexpr double PRESSED_SCALE = 0.98;

} // namespace

MTTListRender::MTTListRender() {
    touched.add({this, &MTTListRender::onTouch});
}

void MTTListRender::initialize() {
    _background = assets().getTexture("mttList-bg-normal")->size();
    const double band = layoutScale(OFFSET_Y);
    const auto backdrop = add<Quad>(_background);
    backdrop->setAlpha(0);
    backdrop->setY(band);
    backdrop->setTouchable(false);
    // The height includes the band above the background, so list rows leave room for it.
    setSize(_background.width(), _background.height() + band);
}

void MTTListRender::draw() {
    ItemRenderer::draw();
    const auto& tournament = data();
    // Compares references, so a redraw with the same record keeps the existing view.
    if (!tournament || tournament == _shown)
        return;
    if (_view)
        _view->dispose();
    _shown = tournament;
    if (tournament->status == TournamentVO::Status::FINISHED) {
        auto view = make<MTTListRenderOverStatus>(layoutScale(OFFSET_Y));
        addChild(view);
        view->update(tournament);
        _view = view;
    } else {
        auto view = make<MTTListRenderNormalStatus>(layoutScale(OFFSET_Y));
        addChild(view);
        view->update(tournament);
        _view = view;
    }
    _view->setY(layoutScale(OFFSET_Y));
}

void MTTListRender::onTouch(const Touch& touch) {
    const TouchHelper::Result result = _touchHelper.check(touch, *this);
    if (touch.began())
        press(true);
    else if (touch.ended())
        press(false);
    // A click counts only while the tile belongs to a list and holds a record.
    if (result == TouchHelper::CLICK && owner() && data())
        triggered.emit(data());
}

// Shrinks the view about the tile's centre, and back.
void MTTListRender::press(bool isPressed) {
    if (!_view)
        return;
    const double scale = isPressed ? PRESSED_SCALE : 1;
    const QPointF centre(width() / 2, height() / 2);
    const QPointF rest(0, layoutScale(OFFSET_Y));
    _view->setScale(scale);
    // Scaling works from the view's top left corner, so the corner moves towards the centre to
    // match. For a tile of 360 by 202 with rest at (0, 16), the pressed view goes to (3.6, 17.7);
    // at scale 1 the result is the rest position.
    _view->setPosition(centre + (rest - centre) * scale);
}

} // namespace cardora

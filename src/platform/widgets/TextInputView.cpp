/*
 * Draws styled text, selection and caret on one sheet and shifts that sheet inside a fixed clip so
 * that the caret stays in view. `show` builds the layout that the other methods read, clears the
 * selection and hides the caret; `showCaret` then puts both back and scrolls. Hit tests subtract
 * the sheet's position, so they follow the scrolling. `_scroll` survives a new `show`, so the next
 * caret is brought into view from the earlier scroll rather than from the start.
 */
#include "platform/widgets/TextInputView.h"

#include "platform/display/Quad.h"
#include "platform/text/SystemTextLayout.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/TextImage.h"

namespace cardora {

namespace {

constexpr Duration BLINK_TIME = 530ms;
constexpr double CARET_WIDTH = 2;
constexpr Color SELECTION_COLOR = 0x4FA3F0;
constexpr double SELECTION_ALPHA = 0.45;

/// The scroll position nearest to `scroll` that has the stretch from `start` to `end` in view.
double scrollShowing(double scroll, double start, double end, double view, double content) {
    // With a view of 100 and content of 200, a caret from 130 to 132 moves scroll 0 to 32, just
    // enough to show its end. Content shorter than the view leaves only 0.
    return std::clamp(std::min(std::max(scroll, end - view), start), 0.0, std::max(0.0, content - view));
}

} // namespace

TextInputView::TextInputView()
    : _sheet(add<Sprite>()), _selection(_sheet->add<Sprite>()), _text(_sheet->add<TextImage>()),
      _caret(_sheet->add<Quad>(CARET_WIDTH, 0)), _blinkTimer(BLINK_TIME, {this, &TextInputView::blink}) {
    _selection->setAlpha(SELECTION_ALPHA);
    removedFromStage.add({this, [this] { _blinkTimer.stop(); }});
}

void TextInputView::show(const StyledText& content, QSizeF size, bool multiline) {
    // The caret's width is kept free, so that a caret behind a full line still fits in the view.
    const double room = size.width() - CARET_WIDTH;
    _size = size;
    _layout = make<SystemTextLayout>(content, multiline ? room : TextLayout::NO_WRAP);
    _lineWidth = multiline ? room : std::max(room, _layout->size().width());
    _restingOrigin = {0, multiline ? 0 : offsetFor(Align::Center, size.height() - _layout->size().height())};

    setClipRect(QRectF({}, size) + paddingOf(0, multiline ? 0 : _layout->overhang()));
    _text->show(_layout, _lineWidth);
    _sheet->setPosition(_restingOrigin);
    _selection->removeChildren();
    _caret->setVisible(false);
    _blinkTimer.stop();
}

void TextInputView::showCaret(int anchor, int caret) {
    // Highlights are only added here; without a `show` before it, a second call would stack them
    // on the old ones.
    for (const QRectF& area : _layout->areaOf(std::min(anchor, caret), std::max(anchor, caret), _lineWidth))
        _selection->add<Quad>(area.size(), SELECTION_COLOR)->setPosition(area.topLeft());

    const QRectF place = _layout->caretAt(std::min(caret, _layout->content().length()), _lineWidth);
    _caret->setPosition(place.topLeft().toPoint());
    _caret->setHeight(place.height());
    _caret->setColor(_layout->content().format().color);
    _caret->setVisible(true);
    // Restarting gives the caret a full period of being visible after each move.
    _blinkTimer.restart();
    scrollToCaret();
}

int TextInputView::positionAt(QPointF local) const {
    return _layout ? _layout->positionAt(local - _sheet->position(), _lineWidth) : 0;
}

int TextInputView::positionLinesAway(int lines) const {
    // Aims at the middle of the target line: a caret with top 20 and height 10 gives y 35 for one
    // line down.
    return _layout->positionAt({_caret->x(), _caret->bounds().center().y() + lines * _caret->height()},
                               _lineWidth);
}

QRectF TextInputView::caretOnStage() const {
    return _caret->stageBounds();
}

void TextInputView::blink() {
    _caret->setVisible(!_caret->isVisible());
}

void TextInputView::scrollToCaret() {
    const QRectF caret = _caret->bounds();
    // A height of 0 pins the vertical scroll of a single line to 0, even where the line is taller
    // than the view.
    const double height = _layout->lineCount() > 1 ? _layout->size().height() : 0;
    _scroll = {
        scrollShowing(_scroll.x(), caret.left(), caret.right(), _size.width(), _lineWidth + CARET_WIDTH),
        scrollShowing(_scroll.y(), caret.top(), caret.bottom(), _size.height(), height)};
    _sheet->setPosition(_restingOrigin - _scroll.toPoint());
}

} // namespace cardora

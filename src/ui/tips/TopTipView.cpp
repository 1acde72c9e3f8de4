/*
 * Lays out one tip at a time in one of two ways. A tip with a glowing picture or a button gets the
 * tall plate and text wrapped to two lines; any other gets a single line, which can scroll. show
 * sizes the plate first, then places picture and button, and the text last, because the later
 * steps measure the earlier ones.
 */
#include "ui/tips/TopTipView.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/effects/TurningImage.h"
#include "ui/tips/TopTipData.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double TIP_HEIGHT = 72;
constexpr double IMG_TIP_HEIGHT = 90;
constexpr double LABEL_X_GAP = 20;
constexpr int WRAPPED_LINES = 2;
/// In screen pixels, whatever the screen.
constexpr double BUTTON_RIGHT_GAP = 20;
} // namespace

TopTipView::TopTipView()
    : _background(Skins::topTipBackground.addTo(*this)),
      _backImg(add<TurningImage>("top-tip-turn", TurningImage::turnsPerSecond(1))), _extras(add<Sprite>()),
      _textWindow(add<Sprite>()), _label(_textWindow->add<Label>()) {
    _backImg->setPosition(layoutScale(LABEL_X_GAP) + _backImg->width() / 2, layoutScale(IMG_TIP_HEIGHT) / 2);
    // Only a tip's button takes a tap: the plate of a tip without one lies over the screen's top buttons (the
    // stand-up and task buttons at a table), which a tap on it reaches.
    _background->setTouchable(false);
    _backImg->setTouchable(false);
    _textWindow->setTouchable(false);
}

QRectF TopTipView::localBounds() const {
    return _background->bounds();
}

void TopTipView::show(const TopTipData& tip, double width) {
    const bool isTall = tip.hasImgLight || tip.button;
    _background->setSize(width, layoutScale(isTall ? IMG_TIP_HEIGHT : TIP_HEIGHT));
    _backImg->setVisible(tip.hasImgLight);
    setTouchable(tip.button != nullptr);

    const QRectF inner = localBounds() - paddingOf(layoutScale(LABEL_X_GAP), 0);
    _extras->removeChildren();
    if (tip.img) {
        tip.img->setTouchable(false);
        _extras->addChild(tip.img);
        placeIn(*tip.img, inner, Align::Start);
        // The glow stands at a fixed place, so its picture is moved from the start of the plate to
        // the glow's centre.
        if (tip.hasImgLight)
            tip.img->centerAt(_backImg->position());
    }
    if (tip.button) {
        _extras->addChild(tip.button);
        placeIn(*tip.button, localBounds() - paddingOf(BUTTON_RIGHT_GAP, 0), Align::End);
    }

    showText(tip);
    if (isTall)
        layOutWrapped(tip);
    else
        layOutLine(tip);
}

void TopTipView::showText(const TopTipData& tip) {
    const bool keepsRenderer = Localization::isArabic();
    _label->setRendererFactory(keepsRenderer ? nullptr : textFieldTextRenderFactory);
    _label->setFormat(keepsRenderer ? tip.format : textStyles().toTextFormat(tip.format));
    _label->setMarkup(tip.message);
    // The label is reused, so the size, wrapping, line limit, clip and scroll length of the last
    // tip are cleared before the new text is laid out.
    _label->clearExplicitSize();
    _label->setWordWrap(false);
    _label->setMaxLines(Label::ANY_LINES);
    _textWindow->setClipRect({});
    _scrollLength = 0;
}

void TopTipView::layOutWrapped(const TopTipData& tip) {
    const double gap = layoutScale(LABEL_X_GAP);
    const double left = tip.img ? tip.img->bounds().right() + gap : gap;
    // Without a button the right margin mirrors the left: a plate of 800 with left at 120 gives
    // the text 120 to 680. A button starting at 650 ends it at 630 when the gap is 20.
    const double right = tip.button ? tip.button->bounds().left() - gap : localBounds().width() - left;
    _label->wrapAt(right - left);
    _label->setMaxLines(WRAPPED_LINES);
    placeIn(*_label, {left, 0, right - left, localBounds().height()});
}

void TopTipView::layOutLine(const TopTipData& tip) {
    const double gap = layoutScale(LABEL_X_GAP);
    const double left = tip.img ? tip.img->bounds().right() + gap : gap;
    const QRectF window = localBounds() - Padding(left, 0, gap, 0);
    const double excess = _label->width() - window.width();
    // An overrun of up to one gap is left unclipped. With a gap of 20 and a window of 600, a label
    // of 615 stays still and one of 650 scrolls by 50.
    if (excess > gap) {
        _scrollLength = excess;
        _textWindow->setClipRect(window);
    }
    // Scrolling text has to begin at the window's left edge, so that moving it by the excess
    // brings its end to the right edge.
    placeIn(*_label, window, tip.img || _scrollLength > 0 ? Align::Start : Align::Center);
    _scrollSrcX = _label->x();
}

void TopTipView::scrollTo(double scrollPos) {
    if (_scrollLength > 0)
        _label->setX(_scrollSrcX - scrollPos);
}

} // namespace cardora

/*
 * Builds the panels, title and close button of the large page pop-ups, places them and runs the
 * opening. The constructor works out the paddings and content sizes once; `initialize` creates the
 * parts and then has them laid out from those numbers. `mainContent` exists from construction on
 * but is not added to the frame here, so a subclass has to add it. Arrival on the stage and
 * departure reach the subclass's hooks after the base class has handled them.
 */
#include "ui/pages/PageFrame.h"

#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Widget.h"
#include "ui/Skins.h"
#include "ui/pages/DecoratedTitle.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double SIDE_MARGIN = 14;
constexpr double TITLE_BAND = 64;
constexpr double BOTTOM_BAND = 16;
constexpr double TITLE_GAP = 8;
constexpr double OPENING_ALPHA = 0.5;
} // namespace

// Members are initialised in the order of their declaration, so the column width and paddings must
// stay declared above the content sizes computed from them. A pop-up 572 high with paddings of 64
// and 16 has a content height of 492.
PageFrame::PageFrame(const QString& title, double width, double height, double leftWidth)
    : FramedPopUp(width, height), TAB_GROUP_WIDTH(int(layoutScale(leftWidth))),
      LEFT_PADDING(int(layoutScale(SIDE_MARGIN))), TOP_PADDING(int(layoutScale(TITLE_BAND))),
      BOTTOM_PADDING(int(layoutScale(BOTTOM_BAND))), CONTENT_WIDTH(POPUP_WIDTH - TAB_GROUP_WIDTH),
      CONTENT_HEIGHT(POPUP_HEIGHT - TOP_PADDING - BOTTOM_PADDING), mainContent(make<Sprite>()),
      _title(title) {}

void PageFrame::initialize() {
    bgSprite = add<Sprite>();
    backgroundBack = Skins::backgroungBackTexture.addTo(*bgSprite);
    backgroundUp = Skins::backgroundUpTexture.addTo(*bgSprite);
    leftBackground = Skins::leftBgTexture.addTo(*bgSprite);
    _topLight = addHeaderLight();
    addCloseButton();
    _titleContainer =
        add<DecoratedTitle>(_title, textStyles().pagePopUpTitleTF, "page-pop-up-title-decoration", TITLE_GAP);
    // The qualified name bypasses a subclass's override, which could reach for parts that the
    // subclass creates only after this method returns.
    PageFrame::layOutFrame();
}

void PageFrame::layOutFrame() {
    const QRectF inner = innerArea(TOP_PADDING, BOTTOM_PADDING);
    const QRectF titleBand(0, 0, POPUP_WIDTH, TOP_PADDING);
    fitTo(*backgroundBack, frameArea());
    fitTo(*backgroundUp, inner);
    fitTo(*leftBackground, {inner.topLeft(), QSizeF(TAB_GROUP_WIDTH, inner.height())});
    fitTo(*_topLight, titleBand);
    // Centred by the whole pixels of half the room left, as the other frames' titles are.
    const QSizeF title = settledSize(*_titleContainer);
    placeAt(*_titleContainer, {layoutCenter(titleBand.left(), titleBand.width(), title.width()),
                               layoutCenter(titleBand.top(), titleBand.height(), title.height())});
    setPivot(frameArea().center().toPoint());
    FramedPopUp::layOutFrame();
}

void PageFrame::fadeIn(Duration duration, double fromScale, Ease ease) {
    // The starting scale and alpha are set before the frame opens, so it does not appear at full
    // strength first.
    setScale(fromScale);
    setAlpha(OPENING_ALPHA);
    tween(this, duration).scale(1).alpha(1).ease(ease).then({this, &PageFrame::OnShowComplete});
    open();
}

void PageFrame::addToStageHandler() {
    FramedPopUp::addToStageHandler();
    onAddedToStage();
}

void PageFrame::removeFromStageHandler() {
    // Ends a running opening, whose completion would otherwise call `OnShowComplete` on a frame
    // that has left the stage.
    killTweensOf(this);
    FramedPopUp::removeFromStageHandler();
    onRemovedFromStage();
}

} // namespace cardora

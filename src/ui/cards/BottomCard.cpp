/*
 * Plays queued cards one after another on a single reused pop-up. The widgets are built once;
 * playNext fills them from the front of the queue and starts the rise and the stay timer. The
 * timer, the close button and the operation button all lead to hide, and when the card has sunk,
 * hideComplete clears it and plays the next. The phase lets only a shown card be hidden or
 * operated.
 */
#include "ui/cards/BottomCard.h"

#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/motion/Tween.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/TurningImage.h"
#include "util/TextFormatManager.h"

#include <QImage>

namespace cardora {

namespace {

// In design pixels, but for the width, which is a share of the screen's.
constexpr double WIDTH_SHARE = 0.3;
constexpr double HEIGHT = 320;
constexpr double INSET = 12;
// The panel is 320 - 84 = 236 high from 12 down, so it ends at 248, and the button follows at 320
// - 60 = 260.
constexpr double PANEL_SHORTER = 84;
constexpr double PICTURE_BAND_BOTTOM = 132;
constexpr double PICTURE_SIDE = 90;
constexpr double BUTTON_HEIGHT = 50;
constexpr double BUTTON_TOP_FROM_BOTTOM = 60;
constexpr double CLOSE_INSET = 4;
constexpr double SCREEN_MARGIN = 8;
constexpr double PANEL_ALPHA = 0.4;
constexpr double GLOW_SCALE = 0.7;
constexpr int TITLE_LINES = 3;

constexpr auto RISE_DELAY = 0.5s;
constexpr auto SLIDE = 0.5s;
// Counted from the start of playNext, so the delay and the rise are part of it: the card stands
// still for 7.5 - 0.5 - 0.5 = 6.5 seconds.
constexpr auto STAY = 7.5s;

constexpr SlicedSkin BACKGROUND{"interactive-pane-background", {16, 16, 8, 16}};

} // namespace

BottomCard::BottomCard() : _pictureLoader(&thisLogin()) {
    build();
    // Starts just below the screen's bottom edge, which is also where a sunk card ends up, so the
    // next rise begins there.
    setPosition(layoutScale(SCREEN_MARGIN), stageHeight());
    _pictureLoader.completed.add(
        {this, [this](const QImage& image) { placePicture(make<Image>(Texture::fromImage(image))); }});
}

void BottomCard::build() {
    const QRectF card(0, 0, stageWidth() * WIDTH_SHARE, layoutScale(HEIGHT));
    setSize(card.size());
    BACKGROUND.addTo(*this, card);
    const QRectF panel(layoutScale(INSET), layoutScale(INSET), card.width() - layoutScale(2 * INSET),
                       card.height() - layoutScale(PANEL_SHORTER));
    const auto shade = add<Quad>(panel.size(), BLACK);
    shade->setPosition(panel.topLeft());
    shade->setAlpha(PANEL_ALPHA);

    const QRectF pictureBand(0, layoutScale(INSET), card.width(), layoutScale(PICTURE_BAND_BOTTOM - INSET));
    // Added before the title, and so behind it; the picture, which is added for each card, comes
    // on top.
    const auto glow = add<TurningImage>("turning-glow-image", TurningImage::turnsPerSecond(0.5));
    glow->setScale(GLOW_SCALE);
    glow->setTouchable(false);
    glow->setPosition(pictureBand.center());

    // Runs from 132 down for 320 - 84 - 132 = 104, to 236, which leaves 12 free above the panel's
    // lower edge.
    const QRectF titleBand(panel.left(), layoutScale(PICTURE_BAND_BOTTOM), panel.width(),
                           card.height() - layoutScale(PANEL_SHORTER + PICTURE_BAND_BOTTOM));
    _title = add<Label>(QString(), textStyles().roomShareTitleTf.aligned(TextAlign::Center));
    _title->wrapAt(titleBand.width());
    _title->setMaxLines(TITLE_LINES);
    _title->setVerticalAlign(Align::Center);
    _title->setTouchable(false);
    fitTo(*_title, titleBand);

    _operation = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _operation->setSize(panel.width(), layoutScale(BUTTON_HEIGHT));
    _operation->setPosition(panel.left(), card.height() - layoutScale(BUTTON_TOP_FROM_BOTTOM));
    _operation->triggered.add({this, &BottomCard::onOperation});

    const auto close = add<DynamicHitAreaButton>("small-close-btn-up", "small-close-btn-down");
    close->setName("close");
    close->setPosition(card.width() - close->width() - layoutScale(CLOSE_INSET), layoutScale(CLOSE_INSET));
    close->triggered.add({this, &BottomCard::hide});
}

void BottomCard::queue(ShareData card) {
    _waitQueue->push_back(std::move(card));
    // A card still counts as playing while it sinks, so one queued then waits for hideComplete.
    if (!isPlaying())
        playNext();
}

void BottomCard::playNext() {
    // The queue must not be empty; both callers see to that. The card becomes current before
    // operationLabel is asked, so that an override finds it there.
    _current = std::move(_waitQueue->front());
    _waitQueue->pop_front();
    const ShareData& card = **_current;
    _title->setText(card.title);
    // Kept so that a tap acts on the label the player saw, even if operationLabel would answer
    // differently by then.
    _label = operationLabel();
    _operation->setLabel(_label, textStyles().smallLightTextFormat);
    showPicture(card.image);

    _phase = Phase::Shown;
    setTouchable(true);
    popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
    tween(this, SLIDE).delay(RISE_DELAY).y(stageHeight() - height() - layoutScale(SCREEN_MARGIN));
    _stay = forTheRun::setTimeout(STAY, {this, &BottomCard::hide});
}

// A name is a picture of the feed folder, which comes when it has been read; without one the card shows none.
void BottomCard::showPicture(const CardPicture& image) {
    if (const auto* ready = std::get_if<Ref<DisplayObject>>(&image)) {
        // A null picture is allowed and leaves the card without one.
        if (*ready)
            placePicture(*ready);
        return;
    }
    const QString file = "feed/" + std::get<QString>(image) + ".png";
    if (Files::exists(file))
        _pictureLoader.loadFile(file);
}

void BottomCard::placePicture(const Ref<DisplayObject>& picture) {
    // Remembered so that hideComplete can dispose of it. Ready pictures and loaded ones both come
    // through here.
    _picture = picture;
    picture->setName("picture");
    addChild(picture);
    picture->setSize(layoutScale(QSizeF(PICTURE_SIDE, PICTURE_SIDE)));
    picture->setTouchable(false);
    const QRectF band(0, layoutScale(INSET), width(), layoutScale(PICTURE_BAND_BOTTOM - INSET));
    placeIn(*picture, band);
}

void BottomCard::hide() {
    if (_phase != Phase::Shown)
        return;
    _phase = Phase::Sinking;
    // A timer left running would cut the next card short: closed after 2 seconds, this card would
    // still call hide at 7.5 seconds, in the middle of the next one's stay.
    _stay.cancel();
    setTouchable(false);
    tween(this, SLIDE).y(stageHeight()).then({this, &BottomCard::hideComplete});
}

void BottomCard::onOperation() {
    if (_phase != Phase::Shown)
        return;
    // A copy, because hideComplete clears the current card and operate must not depend on when
    // that happens.
    const ShareData card = **_current;
    hide();
    operate(card, _label);
}

void BottomCard::hideComplete() {
    popUpManager().removePopUp(refTo(this));
    _phase = Phase::Hidden;
    _current = std::nullopt;
    // The loader is closed before the next card may start a load of its own.
    _pictureLoader.close();
    if (_picture)
        std::exchange(_picture, nullptr)->dispose();
    // This comes last, since playNext sets the phase, the current card and the picture that the
    // lines above clear.
    if (!_waitQueue->empty())
        playNext();
}

} // namespace cardora

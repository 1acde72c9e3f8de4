/*
 * Draws one message of the mailbox's column and turns touches on it into context events: choosing
 * it, claiming its gift or deleting it. The touch first goes through the swipe helper, which
 * uncovers the delete button and reports back how far the content has to slide. Rows keep no
 * reference to each other; they share one event carrying an index, and a row closes its button
 * when that index is another's. The swipe helper is made in initialize, so drawing and leaving the
 * stage rely on that having run.
 */
#include "features/mail/rows/MailItemRender.h"

#include "domain/CommandEventNames.h"
#include "domain/mail/MessageVO.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr SlicedSkin BACKGROUND{"mailItemBg", {14, 14, 4, 4}};
constexpr SlicedSkin SELECTED_BACKGROUND{"selectMailItemBg", {14, 14, 4, 4}};

/// The row is this much taller than its plate: the gap to the next row.
constexpr double ROW_GAP = 5;
constexpr double ENVELOPE_CENTRE = 44;
constexpr double TEXT_LEFT = 84;
// Kept free at the right end for the gift, whose middle is 30 from the edge. In a row 360 wide the
// title gets 360 - 84 - 60 = 216 before it is cut.
constexpr double GIFT_COLUMN = 60;
constexpr double TITLE_TOP = 16;
constexpr double TITLE_SIZE = 24;
constexpr double TIME_BOTTOM = 12;
constexpr double DELETE_WIDTH = 120;
constexpr double DELETE_HEIGHT = 56;
constexpr double DELETE_MARGIN = 12;
/// A drift up or down beyond this gives the swipe up; the row is still chosen when the finger lifts.
constexpr double GIVE_UP_DRIFT = 100;

} // namespace

MailItemRender::MailItemRender() {
    context().addEventListener(MAIL_LIST_DELETE_BTN_CHANGE, {this, &MailItemRender::onOtherRowOpened});
}

void MailItemRender::initialize() {
    _background = BACKGROUND.addTo(*this);
    _selectedBackground = SELECTED_BACKGROUND.addTo(*this);
    _content = add<Sprite>();
    // Touches on the envelope and the texts fall through to the plate behind, which has the
    // listener. The gift is added to the row itself, so it can be tapped and does not slide.
    _content->setTouchable(false);
    _envelope = _content->add<Image>("newMailIcon");
    _title =
        _content->add<Label>(QString(), textStyles().mailSinleTitleFmt.withSize(layoutScale(TITLE_SIZE)));
    _title->setTruncates(true);
    _time = _content->add<Label>(QString(), textStyles().mailReceiveTimeFmt.withColor(0x9DB3D6));
    _gift = add<Image>("mailGiftIcon");
    _gift->touched.add({this, &MailItemRender::onGiftTouch});

    const auto button =
        SwipeToDelete::redButton(Localization::getText("EMAIL.DELETE_TXT"), DELETE_WIDTH, DELETE_HEIGHT);
    button->triggered.add({this, &MailItemRender::deleteMail});
    _swipe.emplace(*this, button,
                   SwipeToDelete::Notices{.opening = {this, &MailItemRender::onDeleteOpening},
                                          .closed = {},
                                          .uncovered = {this, &MailItemRender::slideContent}},
                   SwipeToDelete::Rules{.giveUpDrift = GIVE_UP_DRIFT, .rightwardCloses = true});
    // Both plates listen because draw() shows one at a time, and the hidden one gets no touches.
    _background->touched.add({this, &MailItemRender::onTouch});
    _selectedBackground->touched.add({this, &MailItemRender::onTouch});
}

void MailItemRender::draw() {
    setHeight(layoutScale(HEIGHT));
    // A row without a message keeps its former texts; its plates and layout are still brought up
    // to date.
    if (const auto& message = data()) {
        _envelope->setPicture(message->hasReaded ? "openedMailIcon" : "newMailIcon");
        _title->setText(message->msgTitle.isEmpty() ? Localization::getText("EMAIL.SYSTEM_MSG")
                                                    : message->msgTitle);
        _time->setText(message->timeStr);
        _gift->setVisible(message->hasUnclaimed());
    }
    _selectedBackground->setVisible(isSelected());
    _background->setVisible(!isSelected());
    layOut();
}

void MailItemRender::layOut() {
    const QSizeF size = actualSize() - QSizeF(0, layoutScale(ROW_GAP));
    fitTo(*_background, {{}, size});
    fitTo(*_selectedBackground, {{}, size});
    _envelope->setPosition(layoutScale(ENVELOPE_CENTRE) - _envelope->width() / 2,
                           (size.height() - _envelope->height()) / 2);
    const double textLeft = layoutScale(TEXT_LEFT);
    _title->setMaxWidth(size.width() - textLeft - layoutScale(GIFT_COLUMN));
    _title->setPosition(textLeft, layoutScale(TITLE_TOP));
    _time->setPosition(textLeft, size.height() - layoutScale(TIME_BOTTOM) - _time->height());
    _gift->setPosition(size.width() - layoutScale(GIFT_COLUMN / 2) - _gift->width() / 2,
                       (size.height() - _gift->height()) / 2);
    const auto& button = _swipe->button();
    // The button's actual size is known only after it has been validated, and its place is counted
    // from the right edge: 120 wide in a row of 360, it starts at 360 - 120 - 12 = 228.
    button->validate();
    button->setPosition(size.width() - button->actualWidth() - layoutScale(DELETE_MARGIN),
                        (size.height() - button->actualHeight()) / 2);
}

void MailItemRender::leaveStage() {
    // Closed before the row goes, so that it does not come back with its delete button uncovered.
    _swipe->close();
    ItemRenderer::leaveStage();
}

// Every touch that ends on the row chooses its message, whether the swipe left the button open or not; a tap
// also takes the button away.
void MailItemRender::onTouch(const Touch& touch) {
    if (!_swipe->follow(touch))
        return;
    if (touch.ended()) {
        choose();
        // Sends this row's own index, which closes the button of the other rows and leaves this
        // one's alone.
        context().dispatchEventWith(MAIL_LIST_DELETE_BTN_CHANGE, index());
    }
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK)
        return;
    // When the click comes with the end of the touch, the row has just been chosen above; the
    // check keeps the same tap from announcing the choice twice.
    if (!isSelected())
        choose();
    _swipe->close();
}

void MailItemRender::choose() {
    // The row shows as selected even without a message, but the event goes out only with one,
    // since the pop-up fills its view from it.
    setSelected(true);
    if (data())
        context().dispatchEventWith(MAIL_LIST_ITEM_CHANGE, MailRow{.index = index(), .data = data()});
}

void MailItemRender::onGiftTouch(const Touch& touch) {
    // The helper is asked first so that it follows every phase of the touch, whatever the message
    // holds. A gift already claimed asks for nothing.
    if (_giftTouch.check(touch, *_gift) != TouchHelper::CLICK || !data() || !data()->hasUnclaimed())
        return;
    SoundManager::playButtonClickSound();
    context().dispatchEventWith(MAIL_GET_ATTACHS, data()->id);
}

void MailItemRender::onOtherRowOpened(int index) {
    if (index != this->index())
        _swipe->close();
}

void MailItemRender::onDeleteOpening() {
    context().dispatchEventWith(MAIL_LIST_DELETE_BTN_CHANGE, index());
    // Redrawing runs layOut again, which puts the button in its place for the row's present size.
    invalidate();
}

// The envelope and the texts follow the finger to the left, and show only within the row.
void MailItemRender::slideContent(double uncovered) {
    // The clip is in the content's own coordinates and moves against the slide: at 50 uncovered
    // the content stands at -50 and the clip starts at 50, which is the row's left edge again.
    // Back at 0 the clip is removed.
    _content->setX(-uncovered);
    _content->setClipRect(uncovered > 0 ? std::optional(QRectF(uncovered, 0, actualWidth(), actualHeight()))
                                        : std::nullopt);
}

void MailItemRender::deleteMail() {
    const auto message = data();
    if (!message)
        return;
    // The id is copied into the callback, because the row may hold another message, or none, by
    // the time the question is answered.
    const QString id = message->id;
    const Callback<> remove{nullptr, [id] { context().dispatchEventWith(MAIL_DELETE, id); }};
    // With nothing left to claim the message goes at once; the question is asked only when
    // attachments would be lost.
    if (!message->hasUnclaimed())
        return remove();
    askToConfirm({.message = Localization::getText("EMAIL.DELETE_ATTACH_WARM"),
                  .confirm = Localization::getText("COMMON.CONFIRM"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 remove);
}

} // namespace cardora

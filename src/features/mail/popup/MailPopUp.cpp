/*
 * Builds the mailbox's widgets once, then lets two watched model keys drive them: the message list
 * fills the column and settles which message is shown, and the display state brings the reason of
 * a failed load. Rows report a choice through MAIL_LIST_ITEM_CHANGE, which is heard while the
 * pop-up is on the stage. Reading, claiming and deleting go out as context events; no message is
 * changed here. The selected index, the scroll position and the last message count stay in the
 * object between visits, so that the next visit can find its place again.
 */
#include "features/mail/popup/MailPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/mail/MessageVO.h"
#include "domain/store/StoreRequest.h"
#include "features/mail/rows/MailItemRender.h"
#include "features/mail/rows/PropItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/buttons/VXButton.h"
#include "ui/hints/PageHint.h"
#include "ui/tips/TopTipWithButton.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <algorithm>

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr double WIDTH = 962;
constexpr double HEIGHT = 592;

constexpr SlicedSkin COLUMN_PANEL{"mail-panel", {16, 16, 8, 8}};
constexpr SlicedSkin VIEW_PANEL{"mail-view-panel", {16, 16, 8, 8}};
constexpr SlicedSkin YELLOW{"yellowBtnS", 24, 8};
constexpr SlicedSkin GREY{"greyBtnS", 24, 8};

/// The left column and its parts, in design pixels.
constexpr QRectF COLUMN{28, 28, 384, 536};
constexpr QPointF DELETE_ALL{40, 40};
constexpr double HEADER_MIDDLE = 68;
/// The least room between the delete-all button and the title.
constexpr double TITLE_CLEARANCE = 12;
constexpr double COUNT_GAP = 10;
constexpr QRectF LIST{40, 104, 360, 380};
constexpr QSizeF CLAIM_ALL{300, 62};
// The button's top comes to 564 - 10 - 62 = 492 in design pixels, 8 below the end of the list at
// 484; a change to either height has to keep that room.
constexpr double CLAIM_ALL_BOTTOM = 10;

/// The message view.
constexpr QRectF VIEW{428, 28, 506, 536};
constexpr double VIEW_PADDING = 32;
// The scroll box is 506 - 32 = 474 wide, so wrapping at 440 leaves 34 between the text and the
// panel's right edge, where the fixed scroll bar has its room.
constexpr double BODY_WIDTH = 440;
constexpr double TITLE_TOP = 24;
constexpr double BODY_TOP = 82;
constexpr double SENDER_BOTTOM = 250;
/// A long body scrolls in the room above the sender line.
constexpr double BODY_CLEARANCE = 12;
constexpr double ATTACHMENTS_BOTTOM = 96;
// Room for three tiles of 100 with two gaps of 10; a fourth attachment makes the strip scroll.
constexpr double ATTACHMENTS_WIDTH = 320;
constexpr double ATTACHMENT_GAP = 10;
constexpr QSizeF CLAIM{200, 62};
constexpr double CLAIM_BOTTOM = 18;

constexpr double EMPTY_GAP = 16;
constexpr double SENDER_SIZE = 28;
constexpr QRgb SENDER_COLOR = 0xffa800;
/// Under this locale the sender is written plain, in the body's own style.
constexpr auto LOCALE_WITH_PLAIN_SENDER = u"ar_AR";
/// A scroll of the list this far takes any uncovered delete button away.
constexpr double SCROLL_CLOSES = 100;
// Sent in place of a row's index. Rows close their delete button when the index is not their own,
// and list positions start at 0, so this closes them all.
constexpr int ALL_ROWS = -1;

Ref<Button> yellowButton(const QString& label) {
    auto button = make<DynamicHitAreaButton>(YELLOW, YELLOW);
    button->setLabel(label, textStyles().mailBtnFmt);
    return button;
}

} // namespace

MailPopUp::MailPopUp() : NewDefaultPopUp(WIDTH, HEIGHT) {}

void MailPopUp::initialize() {
    NewDefaultPopUp::initialize();
    addColumn();
    addView();
    addEmptyHint();
    // The watches come last because onMessages touches the widgets of all three add methods; a
    // report before they exist would meet null references.
    model().watchData(ModelKeys::USER_MESSAGE_LIST_ALL, {this, &MailPopUp::onMessages});
    model().watchData(ModelKeys::USER_MESSAGE_DISPLAYING, {this, &MailPopUp::onDisplaying});
}

void MailPopUp::addColumn() {
    COLUMN_PANEL.addTo(*this, layoutScale(COLUMN))->setTouchable(false);
    _deleteAll = add<VXButton>();
    _deleteAll->setSkins("mail-delete-all-up", "mail-delete-all-down");
    _deleteAll->setPosition(layoutScale(DELETE_ALL));
    _deleteAll->triggered.add({this, &MailPopUp::onDeleteAll});

    _panelTitle = add<Label>(Localization::getText("EMAIL.PANEL_TITLE"), textStyles().mailTitleFmt);
    _count = add<Label>(QString(), textStyles().mailNumFmt);
    layOutTitle();

    _list = add<List<Ref<MessageVO>>>(rowsOf<MailItemRender>);
    _list->setPosition(layoutScale(LIST.topLeft()));
    _list->setSize(layoutScale(LIST.size()));
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::None);
    _list->scrolled.add({this, &MailPopUp::onListScrolled});

    _claimAll = yellowButton(Localization::getText("EMAIL.GET_ALL_ATTACH"));
    addChild(_claimAll);
    _claimAll->setSize(layoutScale(CLAIM_ALL));
    const QRectF column = layoutScale(COLUMN);
    _claimAll->setPosition(column.center().x() - _claimAll->width() / 2,
                           column.bottom() - layoutScale(CLAIM_ALL_BOTTOM) - _claimAll->height());
    _claimAll->triggered.add({this, &MailPopUp::onClaimAll});
}

// The title and its count stand together in the middle of the column, clear of the delete-all button.
void MailPopUp::layOutTitle() {
    // An empty count takes no gap, so the title alone is centred when addColumn first calls this.
    // Call it again whenever the count's text changes, as both positions depend on its width.
    const double gap = _count->text().isEmpty() ? 0 : layoutScale(COUNT_GAP);
    const double width = _panelTitle->width() + gap + _count->width();
    const double clear = _deleteAll->x() + _deleteAll->width() + layoutScale(TITLE_CLEARANCE);
    // The column's middle is at 220. With a delete-all button 100 wide the text may not start
    // before 40 + 100 + 12 = 152: a block 120 wide starts at 160, while one 160 wide would start
    // at 140 and is pushed to 152.
    const double left = std::max(layoutScale(COLUMN).center().x() - width / 2, clear);
    const double middle = layoutScale(HEADER_MIDDLE);
    _panelTitle->setPosition(left, middle - _panelTitle->height() / 2);
    _count->setPosition(left + _panelTitle->width() + gap, middle - _count->height() / 2);
}

void MailPopUp::addView() {
    const QRectF area = layoutScale(VIEW);
    _view = add<Sprite>();
    _view->setPosition(area.topLeft());
    VIEW_PANEL.addTo(*_view, {{}, area.size()})->setTouchable(false);
    const double padding = layoutScale(VIEW_PADDING);
    _title = _view->add<Label>(QString(), textStyles().mailSinleTitleFmt);
    _title->setTruncates(true);
    _title->setMaxWidth(area.width() - 2 * padding);
    _title->setPosition(padding, layoutScale(TITLE_TOP));
    _sender = _view->add<Label>(QString(), textStyles().mailContentFmt);
    // Measured up from the panel's bottom: 536 - 250 = 286. It has to be placed before the body
    // box, which takes its height from this position.
    _sender->setPosition(padding, area.height() - layoutScale(SENDER_BOTTOM));
    _bodyBox = _view->add<ScrollContainer>();
    _bodyBox->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _bodyBox->setScrollBars(ScrollBars::Fixed);
    _bodyBox->setPosition(padding, layoutScale(BODY_TOP));
    // The box ends 12 above the sender line: 286 - 12 - 82 gives a height of 192, and a longer
    // body scrolls inside it.
    _bodyBox->setSize(area.width() - padding,
                      _sender->y() - layoutScale(BODY_CLEARANCE) - layoutScale(BODY_TOP));
    _body = _bodyBox->content().add<Label>(QString(), textStyles().mailContentFmt);
    _body->wrapAt(layoutScale(BODY_WIDTH));

    _attachments =
        _view->add<ScrollContainer>(Layout{.flow = Flow::Horizontal, .gap = layoutScale(ATTACHMENT_GAP)});
    _attachments->setScrollPolicy(ScrollPolicy::Auto, ScrollPolicy::Off);
    _attachments->setScrollBars(ScrollBars::None);
    _attachments->setSize(layoutScale(QSizeF(ATTACHMENTS_WIDTH, PropItemRender::SIZE)));
    _attachments->setPosition((area.width() - _attachments->width()) / 2,
                              area.height() - layoutScale(ATTACHMENTS_BOTTOM) - _attachments->height());

    _claim = yellowButton(Localization::getText("EMAIL.GET_ATTACH"));
    _view->addChild(_claim);
    _claim->setSize(layoutScale(CLAIM));
    _claim->setPosition(area.width() - padding - _claim->width(),
                        area.height() - layoutScale(CLAIM_BOTTOM) - _claim->height());
    _claim->triggered.add({this, &MailPopUp::onClaim});
    _attachments->setX(padding);
}

// The empty mailbox says so across both panels, where the message view would stand.
void MailPopUp::addEmptyHint() {
    _emptyHint = add<Sprite>();
    const auto envelope = _emptyHint->add<Image>("mail-empty-icon");
    const auto label =
        _emptyHint->add<Label>(Localization::getText("LOGIN.NO_MESSAGE_HINT"), textStyles().mailTitleFmt);
    // The label is centred on the envelope and may reach left of it, to a negative x. The
    // envelope's left edge therefore stays the hint's origin, and the centring below uses the
    // envelope's width, not that of the whole hint.
    label->setPosition((envelope->width() - label->width()) / 2, envelope->height() + layoutScale(EMPTY_GAP));
    const QRectF area = layoutScale(VIEW);
    _emptyHint->setPosition(area.center().x() - envelope->width() / 2,
                            area.center().y() - (label->y() + label->height()) / 2);
    _emptyHint->setTouchable(false);
    _emptyHint->setVisible(false);
    _hint = add<PageHint>();
}

// The event and touch listeners last from here to removeFromStageHandler, which has to remove the
// same pairs. The model watches are not tied to the stage, so onMessages checks isOpen itself.
void MailPopUp::addToStageHandler() {
    NewDefaultPopUp::addToStageHandler();
    isOpen = true;
    context().addEventListener(MAIL_LIST_ITEM_CHANGE, {this, &MailPopUp::onItemChange});
    touched.add({this, &MailPopUp::onTouch});
}

void MailPopUp::removeFromStageHandler() {
    NewDefaultPopUp::removeFromStageHandler();
    isOpen = false;
    context().removeEventListener(MAIL_LIST_ITEM_CHANGE, {this, &MailPopUp::onItemChange});
    touched.remove({this, &MailPopUp::onTouch});
}

// Hides every part that depends on the state, then shows what fits: the waiting hint while the
// list has no data, the envelope for an empty mailbox, or the buttons and the view for a filled
// one.
void MailPopUp::onMessages(const RecordList<MessageVO>& messages) {
    _deleteAll->setVisible(false);
    _claimAll->setVisible(false);
    _view->setVisible(false);
    _emptyHint->setVisible(false);
    _hint->clear();
    // An absent list and an empty one both arrive here as no messages; only the model can tell a
    // mailbox still waiting for its data from one that has nothing in it.
    if (!model().hasData(ModelKeys::USER_MESSAGE_LIST_ALL)) {
        _list->clear();
        _count->setText(QString());
        return _hint->waitOver(layoutScale(VIEW));
    }
    if (messages.empty()) {
        curListPostions = 0;
        _emptyHint->setVisible(true);
    } else {
        _deleteAll->setVisible(true);
        _claimAll->setVisible(true);
        _view->setVisible(true);
    }
    // The list needs the new items before select() runs, since that takes the message from the
    // list by its index.
    _list->setItems(messages);
    // A message counts once if it is unread or has attachments still to claim. One unread, one
    // read with an unclaimed gift and one read without attachments give "(2)".
    const auto waiting = std::ranges::count_if(messages, [](const auto& message) {
        return !message->hasReaded || (!message->attachs.empty() && !message->hasGetAttachs);
    });
    // What still waits for the player, as a count of letters would still read once all were read.
    _count->setText(QString("(%1)").arg(waiting));
    layOutTitle();
    // While closed, the list and the count are refreshed but the selection and totalMail stay put.
    // No message is marked read unseen, and the growth is later measured from the last list
    // handled while open.
    if (!isOpen)
        return;
    // The first visit lasts until a list with messages arrives; an empty mailbox leaves the flag
    // set, so the first message to come is then selected at index 0.
    if (isFirstOpen) {
        if (!messages.empty()) {
            curSelectIndex = 0;
            select(0);
            isFirstOpen = false;
        }
    } else {
        keepSelection(messages);
    }
    // Stored after keepSelection, which needs the former count to tell how many messages were
    // added.
    totalMail = int(messages.size());
}

// A failed load leaves the letters cleared, and its reason comes where they would be.
void MailPopUp::onDisplaying(const ListOrHint<MessageVO>& displaying) {
    const auto* failure = std::get_if<QString>(&displaying);
    if (failure && !model().hasData(ModelKeys::USER_MESSAGE_LIST_ALL))
        _hint->sayOver(layoutScale(VIEW), *failure);
}

// New messages come at the top, so the one shown last time has moved down by as many.
void MailPopUp::keepSelection(const RecordList<MessageVO>& messages) {
    const int count = int(messages.size());
    if (count == 0)
        return;
    // With 10 messages before, 12 now and index 3 selected, the same message is expected at index
    // 5. A shorter list leaves the index as it is, for the clamp below.
    if (count > totalMail)
        curSelectIndex += count - totalMail;
    // After deletions the index may lie past the end: index 7 with 4 messages left becomes 3. The
    // clamp needs at least one message, as its upper bound would otherwise be -1; the early return
    // sees to that.
    curSelectIndex = std::clamp(curSelectIndex, 0, count - 1);
    select(curSelectIndex);
    _list->setVerticalScrollPosition(curListPostions);
}

// The index must be within the list's items, as nothing checks it here; the callers pass 0 for a
// filled list or a clamped index.
void MailPopUp::select(int index) {
    const auto& message = _list->items()[index];
    readIfNew(message);
    _list->setSelectedIndex(index);
    updateSigleMail(message);
}

// The row has already marked itself selected, so this just follows it: it remembers the index,
// asks for the message to be marked read and fills the view.
void MailPopUp::onItemChange(const MailRow& row) {
    if (!row.data)
        return;
    curSelectIndex = row.index;
    readIfNew(row.data);
    updateSigleMail(row.data);
    // The scroll position is remembered when a row is chosen, not on every scroll, and
    // keepSelection puts the list back there after new data.
    curListPostions = _list->verticalScrollPosition();
}

// Only asks for the change; the flag is not set here, so a message that is still unread is
// reported again the next time it is chosen.
void MailPopUp::readIfNew(const Ref<MessageVO>& message) {
    if (!message->hasReaded)
        context().dispatchEventWith(MAIL_READ, message);
}

void MailPopUp::updateSigleMail(const Ref<MessageVO>& message) {
    _title->setText(message->msgTitle.isEmpty() ? Localization::getText("EMAIL.SYSTEM_MSG")
                                                : message->msgTitle);
    _body->setText(message->message);
    // The new text changes the height of the content, so the box has to measure again; going back
    // to the top keeps the scroll of the former message from hiding the start of this one.
    _bodyBox->invalidate();
    _bodyBox->setVerticalScrollPosition(0);
    const QString from = Localization::getText("EMAIL.FROM");
    const QString sender = Localization::getText(message->fromType == 0 ? "EMAIL.SYSTEM" : "EMAIL.PALYER");
    // The other branch sets markup, so the translated prefix is escaped there; a "<" in it would
    // otherwise be read as a tag.
    if (Localization::currentLocaleId() == LOCALE_WITH_PLAIN_SENDER)
        _sender->setText(from + sender);
    else
        _sender->setMarkup(Markup::escape(from) +
                           Markup::font(sender, layoutScale(SENDER_SIZE), SENDER_COLOR));

    // The tiles of the message shown before are dropped and new ones made, as the number of
    // attachments differs from message to message.
    _attachments->content().removeChildren();
    for (const MailAttachment& attachment : message->attachs)
        _attachments->content().add<PropItemRender>()->updatedata(attachment);
    _attachments->invalidate();

    // Three states: hidden without attachments, yellow and touchable while they wait, grey and
    // untouchable once claimed. All of it is set on each call because the one button serves every
    // message.
    _claim->setVisible(!message->attachs.empty());
    const bool claimed = message->hasGetAttachs;
    _claim->setTouchable(!claimed);
    _claim->setSkins(claimed ? Skin(GREY) : Skin(YELLOW), claimed ? Skin(GREY) : Skin(YELLOW));
    _claim->setLabel(Localization::getText(claimed ? "EMAIL.AREADY_GOT" : "EMAIL.GET_ATTACH"));
}

void MailPopUp::onClaim() {
    // Goes by the list's own selection, which is below 0 or out of range when nothing is chosen;
    // then there is neither a sound nor a request.
    const int index = _list->selectedIndex();
    if (index < 0 || index >= _list->itemCount())
        return;
    SoundManager::playButtonClickSound();
    context().dispatchEventWith(MAIL_GET_ATTACHS, _list->items()[index]->id);
}

// Claiming everything at once is a VIP's privilege; anybody else is offered the VIP page.
void MailPopUp::onClaimAll() {
    SoundManager::playButtonClickSound();
    const Value limit = userField("msgRewardLevelLimit");
    // The limit itself is enough: a limit of 3 admits level 3. If the user data holds no limit,
    // the VIP offer is shown instead of reading the absence as 0.
    if (limit.exists() && limit.toNumber() <= userField("vip").toNumber())
        return context().dispatchEventWith(MAIL_GET_ATTACHS, QString(ALL_MAIL));
    make<TopTipWithButton>(Localization::getText("EMAIL.VIP_TXT"),
                           Callback<>{nullptr,
                                      [] {
                                          context().dispatchEventWith(OPEN_STORE_POPUP,
                                                                      StoreRequest{StoreRequest::VIP_PAGE});
                                      }},
                           Localization::getText("EMAIL.BE_VIP"))
        ->show();
}

void MailPopUp::onDeleteAll() {
    const auto& messages = _list->items();
    const auto unread =
        std::ranges::count_if(messages, [](const auto& message) { return !message->hasReaded; });
    // The second sentence, with the number of unread messages, is added just when there are some,
    // so a mailbox read to the end gets the plain question.
    QString warning = Localization::getText("EMAIL.DELETE_WARM");
    if (unread > 0)
        warning += Localization::getText("EMAIL.DELETE_UNREAD_WARM", qint64(unread));
    askToConfirm({.message = warning,
                  .confirm = Localization::getText("COMMON.CONFIRM"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 {nullptr, [] { context().dispatchEventWith(MAIL_DELETE, QString(ALL_MAIL)); }});
}

void MailPopUp::onListScrolled() {
    const double position = _list->verticalScrollPosition();
    // The distance is taken from the last position that closed the buttons, so short scrolls add
    // up: from 0, a stop at 60 does nothing, and reaching 100 closes them and becomes the new
    // starting point.
    if (std::abs(position - curPos) < layoutScale(SCROLL_CLOSES))
        return;
    curPos = position;
    context().dispatchEventWith(MAIL_LIST_DELETE_BTN_CHANGE, ALL_ROWS);
}

// A completed click within the pop-up puts the uncovered delete button away; drags do not count,
// as the helper does not report them as clicks.
void MailPopUp::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK)
        context().dispatchEventWith(MAIL_LIST_DELETE_BTN_CHANGE, ALL_ROWS);
}

} // namespace cardora

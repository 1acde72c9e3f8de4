/*
 * Puts a touchable bar, an emote button and one line of chat on the stage, and owns the chat
 * pop-up that the bar and the button open. While on stage it watches the model: table chat and
 * loudspeaker lines both end in setChatLog, which swaps the hint for the line. The pop-up is made
 * at its first use in a login and then kept; closing only takes it off its parent. Opening has two
 * steps: the pop-up goes up first, then an event tells it which side to show.
 */
#include "features/chat/ChatButtonPanel.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/ChatData.h"
#include "domain/room/ChatDataNew.h"
#include "domain/room/ChatLine.h"
#include "features/chat/ChatPop.h"
#include "features/chat/ChatRecordItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/NewerTipManager.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {
constexpr SlicedSkin BAR{"chat-chat-btn-up", 20, 8};
constexpr SlicedSkin LINE_PLATE{"chat-chat-log-bg", 14, 4};
constexpr SlicedSkin LOUDSPEAKER_PLATE{"chat-chat-log-laba-bg", 14, 4};

constexpr double SHARE_OF_SCREEN = 0.3;
constexpr QSizeF EMOTE_BUTTON_SIZE{72, 72};
// The 72 equals the emote button's width, which keeps the plate clear of the button.
constexpr Padding PLATE_MARGINS{72, 7, 10, 9};
constexpr Padding LINE_MARGINS{4, 2, 4, 2};
constexpr int MOST_LINES = 2;
} // namespace

ChatButtonPanel::ChatButtonPanel() {
    addedToStage.add({this, &ChatButtonPanel::startListening});
    removedFromStage.add({this, &ChatButtonPanel::stopListening});
}

void ChatButtonPanel::initialize() {
    // On a stage 1280 wide the bar takes 1280 * 0.3 = 384.
    const QRectF area(0, 0, qRound(stageWidth() * SHARE_OF_SCREEN), layoutScale(EMOTE_BUTTON_SIZE.height()));
    DisplayObject& chatButton = *BAR.addTo(*this, area);
    // The handler may hold the bar by reference, since it hangs on the bar itself.
    const auto onTouch = [this, &chatButton](const Touch& touch) {
        if (Utils::checkClick(touch, chatButton))
            openPhrases();
    };
    chatButton.touched.add({this, onTouch});

    // Added after the bar, so that it lies above the bar's left end and gets the touches there.
    const auto emoteButton = add<DynamicHitAreaButton>("common-transparent-skin");
    emoteButton->setIcon("chat-emt-btn-up");
    emoteButton->setIcon(ButtonState::Down, "chat-emt-btn-down");
    emoteButton->setSize(layoutScale(EMOTE_BUTTON_SIZE));
    emoteButton->triggered.add({this, &ChatButtonPanel::openEmotes});
    NewerTipManager::instance().registerNewerTip(ScreenNames::GAME_ROOM, "expression",
                                                 NewerTipDirection::DOWN, emoteButton);

    addLine(area);
}

void ChatButtonPanel::addLine(const QRectF& bar) {
    const QRectF plate = bar - layoutScale(PLATE_MARGINS);
    // Nothing in the line takes touches, so a tap on it reaches the bar beneath and opens the
    // phrases.
    LINE_PLATE.addTo(*this, plate)->setTouchable(false);
    // Covers the plain plate exactly and is shown just for loudspeaker lines.
    _loudspeakerPlate = LOUDSPEAKER_PLATE.addTo(*this, plate);
    _loudspeakerPlate->setTouchable(false);
    _loudspeakerPlate->setVisible(false);

    _hint = add<Label>(Localization::getText("ROOM.CHAT_BAR_HINT"), textStyles().roomChatNormalLogFmt);
    _hint->setTouchable(false);
    placeIn(*_hint, plate - layoutScale(LINE_MARGINS), Align::Start);

    _line = add<Label>();
    _line->setTouchable(false);
    _line->setWordWrap(true);
    _line->setMaxLines(MOST_LINES);
    _line->setVerticalAlign(Align::Center);
    fitTo(*_line, plate - layoutScale(LINE_MARGINS));
}

/// One player's draft and loudspeakers are not the next one's: each login gets a pop-up of its own.
ChatPop& ChatButtonPanel::popUp() {
    if (!*_popUp)
        _popUp = make<ChatPop>();
    return **_popUp;
}

// Each pair added here has to be removed in stopListening with the same key and handler, or the
// panel would go on reacting while off the stage.
void ChatButtonPanel::startListening() {
    const auto close = &ChatButtonPanel::removeChildFromStage;
    context().addEventListener(UIEventNames::REMOVE_CHAT_POPUP, {this, close});
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, close});
    context().addEventListener(CommandEventNames::ROOM_CHAT_SEND_EXPRESSION, {this, close});
    model().watchData(ModelKeys::ROOM_CHAT_DATA, {this, &ChatButtonPanel::showTableLine}, false);
    model().watchData(ModelKeys::ROOM_SMALL_LABA_DATA, {this, &ChatButtonPanel::showLoudspeakerLine}, false);
    model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &ChatButtonPanel::onTableShown}, false);
}

void ChatButtonPanel::stopListening() {
    const auto close = &ChatButtonPanel::removeChildFromStage;
    context().removeEventListener(UIEventNames::REMOVE_CHAT_POPUP, {this, close});
    context().removeEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, close});
    context().removeEventListener(CommandEventNames::ROOM_CHAT_SEND_EXPRESSION, {this, close});
    model().clearWatcher(ModelKeys::ROOM_CHAT_DATA, {this, &ChatButtonPanel::showTableLine});
    model().clearWatcher(ModelKeys::ROOM_SMALL_LABA_DATA, {this, &ChatButtonPanel::showLoudspeakerLine});
    model().clearWatcher(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &ChatButtonPanel::onTableShown});
    // The pop-up hangs on the pop-up manager and not on this panel, so it would stay up if it were
    // not closed here.
    removeChildFromStage();
    clearChatLog();
}

void ChatButtonPanel::clearChatLog() {
    _line->setText({});
    _hint->setVisible(true);
    _loudspeakerPlate->setVisible(false);
}

// A change of table keeps the screen, and the last line of the table left may come from nobody here; a
// table's login begins its talk afresh.
void ChatButtonPanel::onTableShown() {
    clearChatLog();
}

void ChatButtonPanel::removeChildFromStage() {
    // Reads the slot directly, because popUp() would build a pop-up just to close it.
    if (const auto& shown = *_popUp)
        shown->removeFromParent();
}

void ChatButtonPanel::openPhrases() {
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CHAT);
    // The event comes after open, because the pop-up subscribes in its constructor and ignores the
    // event until it is initialized.
    popUp().open();
    context().dispatchEventWith(CommandEventNames::ROOM_QUICK_CHAT);
}

void ChatButtonPanel::openEmotes() {
    popUp().open();
    context().dispatchEventWith(CommandEventNames::ROOM_QUICK_EXPRESSION);
}

void ChatButtonPanel::showTableLine() {
    // The data is a variant, so a generic lambda serves each alternative; a null one leaves the
    // shown line alone.
    const auto show = [this](const auto& line) {
        if (line)
            setChatLog({line->senderName, line->message});
    };
    std::visit(show, model().getData(ModelKeys::ROOM_CHAT_DATA));
}

void ChatButtonPanel::showLoudspeakerLine(const Ref<ChatLine>& line) {
    if (line)
        setChatLog(*line);
}

void ChatButtonPanel::setChatLog(const ChatLine& line) {
    const bool isLoudspeaker = line.type == ChatLine::Type::SMALL_LABA;
    const auto& styles = textStyles();
    // The style is set again for each line, because plain and loudspeaker lines share the one
    // label.
    styles.tryUseTextField(*_line, isLoudspeaker ? styles.roomChatLabaLogFmt : styles.roomChatNormalLogFmt);
    _line->setText(captionOf(line));
    _hint->setVisible(false);
    _loudspeakerPlate->setVisible(isLoudspeaker);
}

} // namespace cardora

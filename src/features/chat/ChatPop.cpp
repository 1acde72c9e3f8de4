/*
 * Builds a chat pop-up over the whole stage: the history above, and below it a panel whose input
 * row sits over an area shared by phrases and emotes. The constructor subscribes to the two events
 * that choose the side, so the owner opens the pop-up first and then sends one of them. Each time
 * it comes on stage, both halves slide in and the history is watched; leaving the stage ends the
 * watch. A chosen phrase goes out as a command event, followed by the event that closes the
 * pop-up.
 */
#include "features/chat/ChatPop.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/chat/ChatRecordItemRender.h"
#include "features/chat/QuickChatRender.h"
#include "features/chat/emotes/EmotePanel.h"
#include "features/chat/input/ChatInput.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin HISTORY_GROUND{"chat-record-bg", {20, 20, 8, 8}};

constexpr double INPUT_ROW_HEIGHT = 92;
constexpr double LOWER_PANEL_HEIGHT = 336;
constexpr Padding INPUT_MARGINS{110, 11, 20, 11};
constexpr QPointF EMOTE_TOGGLE_CENTER{46, 44};
constexpr QSizeF EMOTE_TOGGLE_TOUCH_SIZE{80, 100};
constexpr double ARROW_X_AT_EMOTES = 30;
constexpr double ARROW_X_AT_PHRASES = 120;

constexpr int PHRASE_COLUMNS = 2;
constexpr double PHRASE_HEIGHT = 64;
constexpr double PHRASE_GAP = 20;
constexpr Padding PHRASE_PADDING = paddingOf(0, 18);

/// The strip beside the history is left to the overlay and the close button.
constexpr double FREE_STRIP_WIDTH = 307;
constexpr Padding HISTORY_GROUND_MARGINS{8, 8, 0, 8};
constexpr Padding RECORD_MARGINS{24, 16, 8, 16};
constexpr double RECORD_GAP = 6;
constexpr double EMPTY_HINT_ALPHA = 0.6;
constexpr Padding CLOSE_MARGINS = paddingOf(12);

constexpr auto SLIDE = 0.5s;
constexpr auto ARROW_MOVE = 0.1s;

// The panel is 92 + 336 = 428 design pixels high, and the history's area ends where it begins.
double operationPanelTop() {
    return layoutBottom(layoutScale(INPUT_ROW_HEIGHT + LOWER_PANEL_HEIGHT));
}

void sendPhrase(const QString& phrase) {
    SoundManager::playButtonClickSound();
    context().dispatchEventWith(CommandEventNames::ROOM_CHAT_SEND_MESSAGE, phrase);
    // This function has no pop-up at hand, so it closes it through the event that the chat bar
    // listens for.
    context().dispatchEventWith(UIEventNames::REMOVE_CHAT_POPUP);
}

} // namespace

ChatPop::ChatPop() {
    context().addEventListener(CommandEventNames::ROOM_QUICK_CHAT, {this, &ChatPop::showPhrases});
    context().addEventListener(CommandEventNames::ROOM_QUICK_EXPRESSION, {this, &ChatPop::showEmotes});
    addedToStage.add({this, &ChatPop::slideIn});
    removedFromStage.add({this, &ChatPop::onClosed});
}

void ChatPop::open() {
    // The pop-up lays itself out from the stage's top left corner, so the manager must not centre
    // it.
    popUpManager().addPopUp(refTo(this), {.centered = false});
}

void ChatPop::initialize() {
    addOperationPanel();
    addHistory();
    // Added last, so that the button lies above the history and the panel.
    addCloseButton();
}

void ChatPop::addOperationPanel() {
    const QRectF upper(0, 0, stageWidth(), layoutScale(INPUT_ROW_HEIGHT));
    const QRectF lower(0, upper.bottom(), stageWidth(), layoutScale(LOWER_PANEL_HEIGHT));
    _operationPanel = add<Sprite>();
    fitTo(*_operationPanel->add<Image>("chat-pop-bg-top"), upper);
    fitTo(*_operationPanel->add<Image>("chat-pop-bg-bottom"), lower);

    // Emotes and phrases fill the same area; neither is hidden here, as showPhrases or showEmotes
    // picks one.
    _emotes = _operationPanel->add<EmotePanel>(lower.size());
    _emotes->setPosition(lower.topLeft());
    addPhraseList(lower);
    // Must follow addPhraseList, because it hooks a handler to _phrases.
    addInputRow(upper);
}

void ChatPop::addPhraseList(const QRectF& area) {
    const double gap = layoutScale(PHRASE_GAP);
    // Two columns have three gaps: with 1280 across and a gap of 20, (1280 - 60) / 2 = 610. The
    // fraction is cut, so the columns cannot outgrow the row.
    const int phraseWidth = int((area.width() - (PHRASE_COLUMNS + 1) * gap) / PHRASE_COLUMNS);
    const QStringList texts = Localization::getStringArray("ROOM.PHRASE_ARRAY");

    const auto list = _operationPanel->add<List<QString>>(rowsOf<QuickChatRender>);
    list->setLayout({.flow = Flow::TiledRows,
                     .gap = gap,
                     .padding = layoutScale(PHRASE_PADDING),
                     .horizontalAlign = Align::Center,
                     .verticalAlign = Align::Center});
    list->setItemSize(QSizeF(phraseWidth, layoutScale(PHRASE_HEIGHT)));
    list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    list->setScrollBars(ScrollBars::None);
    list->setItems(std::vector(texts.begin(), texts.end()));
    list->addEventListener(QuickChatRender::ITEM_SELECTED, &sendPhrase);
    fitTo(*list, area);
    _phrases = list;
}

void ChatPop::addInputRow(const QRectF& area) {
    const auto toggle = _operationPanel->add<Button>("chat-expression-up-icon", "chat-expression-down-icon");
    toggle->setMinTouchSize(layoutScale(EMOTE_TOGGLE_TOUCH_SIZE));
    toggle->centerAt(layoutScale(EMOTE_TOGGLE_CENTER));
    toggle->triggered.add({this, &ChatPop::showEmotes});

    _arrow = _operationPanel->add<Image>("chat-indicate-arrow-image");
    _arrow->setPosition(layoutScale(ARROW_X_AT_EMOTES), area.bottom() - _arrow->height());

    const QRectF row = area - layoutScale(INPUT_MARGINS);
    _input = _operationPanel->add<ChatInput>(row.width());
    _input->setPosition(row.topLeft());
    _phrases->interactionBegan.add({_input.get(), &ChatInput::hideCheckPanel});
}

void ChatPop::addHistory() {
    // Reaches down to the panel's resting place, so its height is also the distance that slideIn
    // moves it.
    const QRectF area(0, 0, layoutRight(layoutScale(FREE_STRIP_WIDTH)), operationPanelTop());
    _history = add<Sprite>();
    HISTORY_GROUND.addTo(*_history, area - layoutScale(HISTORY_GROUND_MARGINS));

    _records = _history->add<List<ChatLine>>(rowsOf<ChatRecordItemRender>);
    _records->setLayout({.gap = layoutScale(RECORD_GAP), .horizontalAlign = Align::Stretch});
    // Lets rows differ in height, unlike the phrases, whose size is fixed.
    _records->setVariableItemSize(true);
    _records->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _records->setScrollBars(ScrollBars::None);
    fitTo(*_records, area - layoutScale(RECORD_MARGINS));

    _emptyHint = _history->add<Label>(Localization::getText("ROOM.CHAT_HISTORY_EMPTY"),
                                      textStyles().smallLightCenterTextFormat);
    _emptyHint->setTouchable(false);
    _emptyHint->setAlpha(EMPTY_HINT_ALPHA);
    placeIn(*_emptyHint, area - layoutScale(RECORD_MARGINS));
}

void ChatPop::addCloseButton() {
    const auto close = add<DynamicHitAreaButton>("close-chat-panel-up", "close-chat-panel-down");
    const QRectF screen(0, 0, stageWidth(), stageHeight());
    placeIn(*close, screen - layoutScale(CLOSE_MARGINS), Align::End, Align::Start);
    close->triggered.add({this, &ChatPop::removeFromParent});
}

void ChatPop::slideIn() {
    // The panel starts just below the stage and the history just above it. Both are put back at
    // each opening, since the last one left them at rest.
    _operationPanel->setY(stageHeight());
    tween(_operationPanel, SLIDE).y(operationPanelTop());
    _history->setY(-operationPanelTop());
    tween(_history, SLIDE).y(0);

    // Watched just while shown: onClosed clears the same pair and resets the flag set below.
    model().watchData(ModelKeys::ROOM_CHAT_HISTORY, {this, &ChatPop::setChatLog});
    model().setData(ModelKeys::HAS_POP_UP, true);
}

void ChatPop::onClosed() {
    model().clearWatcher(ModelKeys::ROOM_CHAT_HISTORY, {this, &ChatPop::setChatLog});
    model().setData(ModelKeys::HAS_POP_UP, false);
}

void ChatPop::showPhrases() {
    // The subscription dates from the constructor, so the event can come before initialize has
    // made the list, the arrow and the input.
    if (!isInitialized())
        return;
    _phrases->setVisible(true);
    _emotes->setVisible(false);
    // The input turns to chat only once the arrow has arrived, 0.1 s later.
    tween(_arrow, ARROW_MOVE).x(layoutScale(ARROW_X_AT_PHRASES)).then({this, [this] {
                                                                           _input->setSelectedChat(true);
                                                                       }});
}

void ChatPop::showEmotes() {
    if (!isInitialized())
        return;
    // The input leaves chat at once here, without waiting for the arrow as showPhrases does.
    _input->hideCheckPanel();
    _input->setSelectedChat(false);
    _phrases->setVisible(false);
    _emotes->setVisible(true);
    tween(_arrow, ARROW_MOVE).x(layoutScale(ARROW_X_AT_EMOTES));
}

// A null history leaves the rows as they were; an empty one clears them and shows the hint.
void ChatPop::setChatLog(const Ref<std::vector<ChatLine>>& history) {
    if (!history)
        return;
    _records->setItems(Ref<const std::vector<ChatLine>>(history));
    // Follows setItems, because the end depends on the new rows.
    _records->scrollToEnd();
    _emptyHint->setVisible(history->empty());
}

} // namespace cardora

/*
 * Lays out the typing row and sends the line by the chosen way. The rows of the mode panel are
 * built from CHAT_WAYS, and the current mode points at one of them, so the way's command, icon and
 * stock are read from that row. Editing swaps the prompt and text colour, and leaving the field
 * may filter its text. Sending, from the button or the keyboard, ends by asking for the pop-up's
 * removal. Each time the row comes on stage it asks for the player's props anew.
 */
#include "features/chat/input/ChatInput.h"

#include "domain/UIEventNames.h"
#include "domain/store/StoreRequest.h"
#include "features/chat/input/ChatWay.h"
#include "features/chat/input/ChatWayChoice.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/BlackWords.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin FIELD_GROUND{"chat-text-input-bg", {14, 14, 4, 4}};
constexpr SlicedSkin SELECTOR_UP{"chat-type-selector-up", 14, 4};
constexpr SlicedSkin SELECTOR_DOWN{"chat-type-selector-down", 14, 4};
constexpr SlicedSkin PANEL_GROUND{"interactive-pane-background", {16, 16, 8, 16}};

constexpr double ROW_HEIGHT = 70;
constexpr QRectF SELECTOR{0, 0, 92, ROW_HEIGHT};
// Covers the left part of the 92-wide selector. The selector's own icon is aligned to the other
// end, so the two do not overlap.
constexpr QRectF MODE_ICON_AREA{0, 0, 58, ROW_HEIGHT};
constexpr Padding SELECTOR_PADDING = paddingOf(10, 0);
constexpr Padding FIELD_PADDING = paddingOf(14, 0);
constexpr QSizeF SEND_SIZE{140, 64};
constexpr double SEND_GAP = 20;

constexpr double PANEL_TOP = ROW_HEIGHT + 2;
// Three rows of 80 end at 240. The buy button spans 252 to 316, leaving 20 below it, so another
// row would need a taller panel and a lower button.
constexpr QRectF PANEL{0, 0, 300, 336};
constexpr QRectF BUY_BUTTON{34, 252, 232, 64};
constexpr double DIVIDER_INSET = 8;

constexpr double FONT_SIZE = 28;
constexpr QRgb PROMPT_COLOR = 0xAAAAAA;
constexpr QRgb INPUT_COLOR = 0x050505;
constexpr int LONGEST_LINE = 80;

constexpr char LOCALE_WITHOUT_LOUDSPEAKERS[] = "zh_Hans";
constexpr char CENSORED_CHANNEL[] = "yidong";

TextFormat fieldFormat(QRgb color) {
    return textStyles().toTextFormat(textStyles().style(FONT_SIZE, color));
}

QString prompt() {
    return Localization::getText("ROOM.CLICK_INPUT_CHAT_MESSAGE");
}

Ref<Button> addGreenButton(Sprite& parent, const char* labelId) {
    const auto button =
        parent.add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(Localization::getText(labelId), textStyles().smallLightTextFormat);
    return button;
}

void requestProps() {
    context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
}

void leaveForStore() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {StoreRequest::PROPS_PAGE});
    context().dispatchEventWith(UIEventNames::REMOVE_CHAT_POPUP);
}

// Expects a way with an offer text. Table chat has none, but it is always available and so never
// gets here from choose.
void offerLoudspeaker(const ChatWay& way) {
    askToConfirm({.message = Localization::getText(way.offerId),
                  .confirm = Localization::getText("GIFT.BUY"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 &leaveForStore);
}

} // namespace

ChatInput::ChatInput(double width) {
    const QRectF row(0, 0, width, layoutScale(ROW_HEIGHT));
    // Takes 160 off the right, the send button's 140 and the gap of 20. The field later loses the
    // selector's 92 on the left as well.
    const QRectF box = row - Padding(0, 0, layoutScale(SEND_SIZE.width() + SEND_GAP), 0);
    FIELD_GROUND.addTo(*this, box)->setTouchable(false);
    addSelector();
    addField(box - Padding(layoutScale(SELECTOR.width()), 0, 0, 0));

    const auto sendButton = addGreenButton(*this, "SETTING.SEND");
    sendButton->setSize(layoutScale(SEND_SIZE));
    sendButton->triggered.add({this, &ChatInput::send});
    placeIn(*sendButton, row, Align::End);

    // Comes after the selector because adding the first row sets the mode, which needs the mode
    // icon. Being added last also puts the panel above the rest of the row.
    addModePanel();
    addedToStage.add(&requestProps);
    removedFromStage.add({this, &ChatInput::onClosed});
}

void ChatInput::addSelector() {
    const auto selector = add<DynamicHitAreaButton>(SELECTOR_UP, SELECTOR_DOWN);
    selector->setIcon("chat-type-selector-icon-not-selected");
    selector->setContentAlign(Align::End);
    selector->setPadding(layoutScale(SELECTOR_PADDING));
    selector->triggered.add({this, &ChatInput::onSelector});
    fitTo(*selector, layoutScale(SELECTOR));

    // Lies over the selector as a separate child, so it must let touches through to the button.
    _modeIcon = add<Image>();
    _modeIcon->setTouchable(false);
}

void ChatInput::addField(const QRectF& area) {
    _field = add<TextInput>("common-transparent-skin", fieldFormat(PROMPT_COLOR));
    _field->setPrompt(prompt(), fieldFormat(PROMPT_COLOR));
    _field->setPadding(layoutScale(FIELD_PADDING));
    _field->setMaxChars(LONGEST_LINE);
    _field->focusIn.add({this, &ChatInput::beginEditing});
    _field->focusOut.add({this, &ChatInput::endEditing});
    _field->entered.add({this, &ChatInput::send});
    fitTo(*_field, area);
}

void ChatInput::addModePanel() {
    _modePanel = add<Sprite>();
    _modePanel->setY(layoutScale(PANEL_TOP));
    _modePanel->setVisible(false);
    PANEL_GROUND.addTo(*_modePanel, layoutScale(PANEL));

    double top = 0;
    for (const ChatWay& way : CHAT_WAYS) {
        addChoice(make<ChatWayChoice>(way), top);
        top += layoutScale(ChatWayChoice::SIZE.height());
    }

    const auto buyButton = addGreenButton(*_modePanel, "ROOM.BUY_LABA");
    buyButton->triggered.add(&leaveForStore);
    fitTo(*buyButton, layoutScale(BUY_BUTTON));
}

void ChatInput::addChoice(const Ref<ChatWayChoice>& choice, double top) {
    _modePanel->addChild(choice);
    choice->setY(top);
    // The handler is held by the row's own event, so it captures a plain pointer rather than
    // another reference to the row. The panel keeps the row alive.
    choice->triggered.add({this, [this, row = choice.get()] { choose(*row); }});
    // The first row becomes the mode, so there is one before the player chooses. It must be a way
    // that needs no prop, which table chat is.
    if (!_mode)
        setMode(*choice);

    const auto divider = _modePanel->add<Image>("setting_panel_split");
    divider->setWidth(layoutScale(PANEL.width() - 2 * DIVIDER_INSET));
    divider->setPosition(layoutScale(DIVIDER_INSET), choice->bounds().bottom());
}

void ChatInput::hideCheckPanel() {
    _modePanel->setVisible(false);
}

void ChatInput::onSelector() {
    context().dispatchEventWith(CommandEventNames::ROOM_QUICK_CHAT);
    const bool mayOpen = _selectedChat && Localization::currentLocaleId() != LOCALE_WITHOUT_LOUDSPEAKERS;
    // A tap toggles the panel where it may open. Elsewhere it hides the panel, even if it was
    // showing.
    _modePanel->setVisible(mayOpen && !_modePanel->isVisible());
}

void ChatInput::choose(const ChatWayChoice& choice) {
    hideCheckPanel();
    // A loudspeaker that is out of stock leaves the earlier mode in force and leads to the
    // purchase question.
    if (!choice.isAvailable())
        return offerLoudspeaker(choice.way());
    setMode(choice);
    _field->setFocus();
}

void ChatInput::setMode(const ChatWayChoice& choice) {
    // Points into the mode panel, which must therefore keep its rows as long as this input lives.
    _mode = &choice;
    _modeIcon->setPicture(choice.way().icon);
    // Placed again after each change, since the icons may differ in size.
    placeIn(*_modeIcon, layoutScale(MODE_ICON_AREA));
}

void ChatInput::beginEditing() {
    hideCheckPanel();
    _field->setPrompt({}, fieldFormat(PROMPT_COLOR));
    _field->setFormat(fieldFormat(INPUT_COLOR));
}

void ChatInput::endEditing() {
    _field->setPrompt(prompt(), fieldFormat(PROMPT_COLOR));
    const QString line = _field->text().trimmed();
    // On this channel the trimmed line is filtered. On others a line with text stays exactly as
    // typed, outer blanks included, while one of blanks alone is replaced.
    if (line.isEmpty() || userField("channel").toString() == CENSORED_CHANNEL)
        _field->setText(removeBlackWords(line));
}

void ChatInput::onClosed() {
    hideCheckPanel();
    _field->setFormat(fieldFormat(PROMPT_COLOR));
}

void ChatInput::send() {
    // Focus goes before the text is read, because endEditing hangs on the loss of focus and may
    // rewrite the field.
    _field->clearFocus();
    const QString line = _field->text().trimmed();
    // A field that holds the prompt's own words counts as empty. Either way the pop-up stays open.
    if (line.isEmpty() || line == prompt())
        return;

    SoundManager::playButtonClickSound();
    // Stock is checked again here, as a new prop list may have lowered the count since the mode
    // was chosen.
    if (_mode->isAvailable())
        context().dispatchEventWith(_mode->way().send, line);
    else
        Utils::showTopTipById(_mode->way().refusalId);
    // Reached after a refusal too, so the pop-up closes and the field is emptied whether or not
    // the line went out.
    context().dispatchEventWith(UIEventNames::REMOVE_CHAT_POPUP);
    _field->setText({});
}

} // namespace cardora

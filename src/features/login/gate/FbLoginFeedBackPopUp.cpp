/*
 * Lets the player write a message to the staff and lists the earlier ones with their replies. The
 * list is requested when the page opens and again after each message sent. Sending goes through a
 * command on the context, while the list is fetched here by a request of its own; both name the
 * same feedback type, which ties the list to the messages written here. A failed request and an
 * empty list end in the same hint.
 */
#include "features/login/gate/FbLoginFeedBackPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/feedback/FeedbackVO.h"
#include "domain/feedback/UserFeedback.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/rows/NewFeedBackItemRender.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{740, 500};
constexpr double MARGIN = 32;
// 740 - 2 * 32 = 676, the width shared by the tip and the history.
constexpr double CONTENT_WIDTH = SIZE.width() - 2 * MARGIN;
constexpr double TIP_TOP = 82;

constexpr SlicedSkin BOX_SKIN{"feedback-page-text-input-background", {8, 8, 4, 4}};
// The box ends at 32 + 540 = 572 and the send button begins 20 further on, at 592. The button ends
// at 592 + 116 = 708, which is the right margin of 32. Both are centred on the same height: 124 +
// 80 / 2 and 136 + 56 / 2 give 164.
constexpr QRectF BOX_AREA{MARGIN, 124, 540, 80};
constexpr Padding BOX_PADDING = paddingOf(8, 8);
constexpr int MAX_CHARS = 120;
constexpr QRectF SEND_AREA{592, 136, 116, 56};

// Begins 14 below the message box and ends at 218 + 262 = 480, which leaves 20 of the panel's
// height.
constexpr QRectF HISTORY_AREA{MARGIN, 218, CONTENT_WIDTH, 262};
constexpr double ROW_GAP = 10;
constexpr Padding HISTORY_PADDING{0, 0, 0, 8};

} // namespace

// The page named here is where the close button leads: back to the security question.
FbLoginFeedBackPopUp::FbLoginFeedBackPopUp()
    : GatePopUp(SIZE, "LOGIN.FB_LOGIN_FEEDBACK_TITLE", UIEventNames::FB_LOGIN_OPEN_FIND_PASSWORD_PAGE) {}

void FbLoginFeedBackPopUp::initialize() {
    GatePopUp::initialize();
    addParagraph(Localization::getText("LOGIN.FB_LOGIN_FEEDBACK_TIP"), textStyles().smallLightTextFormat,
                 TIP_TOP, CONTENT_WIDTH);
    addMessageBox();
    addSendButton();
    addHistory();
    loadHistory();
}

void FbLoginFeedBackPopUp::addMessageBox() {
    const TextFormat format = textStyles().toTextFormat(textStyles().smallLightTextFormat);
    _messageBox = add<TextInput>(BOX_SKIN, format);
    _messageBox->setPrompt(Localization::getText("LOGIN.FB_LOGIN_FEEDBACK_TEXTINPUT_TIP"),
                           format.withColor(textStyles().commonInputTipTextFormat.color));
    _messageBox->setMultiline(true);
    _messageBox->setReturnKey(Qt::EnterKeyDone);
    _messageBox->setMaxChars(MAX_CHARS);
    _messageBox->setPadding(layoutScale(BOX_PADDING));
    _messageBox->entered.add({this, &FbLoginFeedBackPopUp::onEnter});
    fitTo(*_messageBox, layoutScale(BOX_AREA));
}

void FbLoginFeedBackPopUp::addSendButton() {
    const auto button = add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(Localization::getText("SETTING.SEND"), textStyles().gloryCareerBtnUpFmt);
    button->setLabelFormat(ButtonState::Down, textStyles().gloryCareerBtnDownFmt);
    button->triggered.add({this, &FbLoginFeedBackPopUp::send});
    fitTo(*button, layoutScale(SEND_AREA));
}

void FbLoginFeedBackPopUp::addHistory() {
    _history = add<List<Ref<FeedbackVO>>>(rowsOf<NewFeedBackItemRender>);
    _history->setLayout({.gap = layoutScale(ROW_GAP),
                         .padding = layoutScale(HISTORY_PADDING),
                         .horizontalAlign = Align::Stretch});
    _history->setVariableItemSize(true);
    // The list scrolls up and down but not sideways, since its rows are stretched to its width.
    _history->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _history->setScrollBars(ScrollBars::None);
    fitTo(*_history, layoutScale(HISTORY_AREA));
}

// Enter on blank text just gives up the focus, without the tip that the send button shows for an
// empty box.
void FbLoginFeedBackPopUp::onEnter() {
    _messageBox->clearFocus();
    if (!_messageBox->text().trimmed().isEmpty())
        send();
}

void FbLoginFeedBackPopUp::send() {
    if (_messageBox->text().isEmpty())
        return Utils::showTopTipById("LOGIN.FB_LOGIN_PASSWORD_TEXT_INPUT_IS_NULL");
    context().dispatchEventWith(CommandEventNames::SEND_USER_FEEDBACK,
                                {.type = FeedbackType::SecondPassword, .content = _messageBox->text()});
    loadHistory();
}

// Marks the list as loading until a result handler clears it. The type must match the one in
// `send`, or the list would not be that of the messages written here.
void FbLoginFeedBackPopUp::loadHistory() {
    JuhuaAndHintManager::showJuhua(*_history);
    httpService().POST(
        {{"mod", "feedback"}, {"act", "getList"}, {"feedbackid", int(FeedbackType::SecondPassword)}},
        {this, &FbLoginFeedBackPopUp::onHistory}, {this, &FbLoginFeedBackPopUp::showEmptyHint});
}

void FbLoginFeedBackPopUp::onHistory(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    const auto entries = FeedbackVO::listFrom(reply["data"]);
    // An empty list is no error, but it gets the hint instead of a bare area.
    if (entries.empty())
        return showEmptyHint();
    JuhuaAndHintManager::clear(*_history);
    _history->setItems(entries);
}

void FbLoginFeedBackPopUp::showEmptyHint() const {
    // Clears first, so that the hint takes the place of the loading mark or of a hint left by an
    // earlier load.
    JuhuaAndHintManager::clear(*_history);
    JuhuaAndHintManager::showHint(*_history, Localization::getText("SETTING.NO_FEEDBACK_HINT"), false);
}

} // namespace cardora

/*
 * Shows the security question chosen for the account and has the server check the answer. The
 * question's number is read from the model when the page is constructed, so it must be there by
 * then; the same number goes out with the answer. A right answer brings a key, which is handed on
 * to the page that sets a new password. A player who cannot answer may go on to the feedback page
 * instead.
 */
#include "features/login/gate/FbLoginFindPasswordPopUp.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{640, 420};
constexpr QRectF QUESTION_AREA{0, 80, SIZE.width(), 68};
constexpr double ICON_GAP = 12;
constexpr double ANSWER_TOP = 160;
constexpr double BUTTON_TOP = 244;
constexpr double TIP_TOP = 340;
constexpr double TIP_WIDTH = SIZE.width() - 64;

} // namespace

FbLoginFindPasswordPopUp::FbLoginFindPasswordPopUp()
    : GatePopUp(SIZE, "LOGIN.FB_LOGIN_FIND_PASSWORD_TITLE", UIEventNames::FB_LOGIN_OPEN_PASSWORD_PAGE),
      _psId(model().getData(ModelKeys::FB_LOGIN_PASSWORD_QUESTION_ID)) {}

void FbLoginFindPasswordPopUp::initialize() {
    GatePopUp::initialize();
    addQuestion();
    _answer = addField(FieldKind::Secret, "LOGIN.FB_LOGIN_FIND_PASSWORD_TEXT_INPUT", ANSWER_TOP, FIELD_WIDTH);
    _answer->entered.add({_answer.get(), &TextInput::clearFocus});

    const auto feedback = addButton("SETTING.TITLE_FEEDBACK", ButtonColor::Grey, BUTTON_TOP, BUTTON_WIDTH);
    feedback->triggered.add({this, [this] { leadTo(UIEventNames::FB_LOGIN_OPEN_FEEDBACK_PAGE); }});
    const auto confirm = addButton("COMMON.CONFIRM", ButtonColor::Green, BUTTON_TOP, BUTTON_WIDTH);
    confirm->triggered.add({this, &FbLoginFindPasswordPopUp::check});
    // No gap is given, so the space between the buttons equals the margins beside them.
    pairButtons(*feedback, *confirm);

    addParagraph(Localization::getText("LOGIN.FB_LOGIN_FIND_PASSWORD_TIP"),
                 textStyles().smallLightCenterTextFormat, TIP_TOP, TIP_WIDTH);
}

void FbLoginFindPasswordPopUp::addQuestion() {
    const auto icon = add<Image>("help-page-problem-question-icon");
    // The ids count from 1 and the array from 0, so id 3 reads entry 2. An id outside the list,
    // such as 0, gives an empty text, because `value` checks the range.
    const QString text =
        Localization::getStringArray("LOGIN.FB_LOGIN_PASSWORD_QUESTION").value(qsizetype(_psId) - 1);
    const auto question = add<Label>(text, textStyles().smallLightTextFormat);
    // The wrapping must be set before the text's width is measured below.
    question->wrapAt(layoutScale(FIELD_WIDTH));

    const double indent = icon->width() + layoutScale(ICON_GAP);
    QRectF area = layoutScale(QUESTION_AREA);
    // Centres icon and text as one group. With an icon 40 wide, a gap of 12 and a text 300 wide in
    // a panel of 640, the indent is 52 and the group 352; the icon then starts at 144 and the text
    // at 196.
    area.moveLeft(layoutCenter(0, POPUP_WIDTH, indent + question->textWidth()));
    placeIn(*icon, area, Align::Start);
    placeIn(*question, area.translated(indent, 0), Align::Start);
}

void FbLoginFindPasswordPopUp::check() {
    // An empty answer is refused here and costs no request.
    if (_answer->text().isEmpty())
        return Utils::showTopTipById("LOGIN.FB_LOGIN_PASSWORD_TEXT_INPUT_IS_NULL");
    post("checkMb", {{"psId", _psId}, {"psAnswer", _answer->text()}},
         {this, &FbLoginFindPasswordPopUp::onChecked});
}

void FbLoginFindPasswordPopUp::onChecked(const QString& text) {
    const Value reply = Value::parse(text);
    // Success takes both a zero `ret` and a key, since the next page can do nothing without the
    // key. Otherwise the page stays open for another answer.
    if (reply["ret"].number() != 0 || !reply["key"].exists()) {
        _answer->setInputCorrect(false);
        return Utils::showTopTipById("LOGIN.FB_LOGIN_FIND_PASSWORD_ANSWER_WRONG");
    }
    // `leadTo` carries no data, so its two steps are repeated here with the key. The reply is a
    // local value and outlives the disposal.
    dispose();
    context().dispatchEventWith(UIEventNames::FB_LOGIN_OPEN_RESET_PASSWORD_PAGE, reply["key"].toString());
}

} // namespace cardora

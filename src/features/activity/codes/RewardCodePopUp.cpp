/*
 * Builds a pop-up with a code field, an exchange button, a picture beside a description and,
 * except in one locale, a button that opens a web page. The parts are created and sized first and
 * positioned afterwards, because the vertical layout needs their finished heights. The Enter key
 * and the exchange button both run exchange(), which posts the field's text. onExchanged() turns
 * the reply's ret into a tip, while a failed request goes to the shared network handler.
 */
#include "features/activity/codes/RewardCodePopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/web/WebWindow.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double LEFT = 32;
constexpr double GAP = 16;
// What the field leaves free in its row: left margin 32, gap 16, exchange button 172 and right
// margin 32 make 252. A change to one of these widths has to be carried into this sum.
constexpr double INPUT_SPARE = 252;
constexpr double DESCRIPTION_SPARE = 78;
constexpr double DESCRIPTION_GAP = 20;
constexpr QSizeF EXCHANGE_BUTTON{172, 56};
constexpr double FAN_BUTTON_HEIGHT = 68;
// Twice LEFT, which gives the button equal margins on both sides.
constexpr double FAN_BUTTON_SPARE = 64;
constexpr double FAN_BUTTON_LIFT = 12;
/// Between the field and the picture when there is no fan-page button.
constexpr double PICTURE_DROP = 48;
/// The edition without a page on the social network.
constexpr char NO_FAN_PAGE_LOCALE[] = "zh_Hans";

/// The tip of each answer; any other answer failed.
constexpr std::pair<int, const char*> ANSWERS[] = {
    {-11, "ACTIVITY.ACT_REWARD_CODE_EXCHANGE_OVER"},
    {0, "ACTIVITY.ACT_REWARD_CODE_EXCHANGE_SUCC"},
    {1, "ACTIVITY.ACT_REWARD_CODE_EXCHANGED"},
};

} // namespace

RewardCodePopUp::RewardCodePopUp() : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT) {}

void RewardCodePopUp::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ACTIVITY.ACT_REWARD_CODE_TITLE"))->setTouchable(false);

    const auto picture = add<Image>("reward-code-bg");
    const auto description = add<Label>(Localization::getText("ACTIVITY.ACT_REWARD_CODE_DESCRIBE"),
                                        textStyles().rewardCodeDescribeTF);
    // The description stands to the right of the picture, so the picture's width comes off too.
    // The 78 holds the left margin of 32, the gap of 20 and 26 at the right edge.
    description->wrapAt(POPUP_WIDTH - layoutScale(DESCRIPTION_SPARE) - picture->width());
    description->setTouchable(false);

    _input = add<AccountTextInput>(Skins::inputScale9Textures,
                                   Localization::getText("ACTIVITY.ACT_INPUT_CODE_TIP"),
                                   POPUP_WIDTH - layoutScale(INPUT_SPARE));
    _input->setReturnKey(Qt::EnterKeyDone);
    _input->setKeyboardHints(Qt::ImhPreferNumbers);
    _input->entered.add({this, &RewardCodePopUp::exchange});
    removedFromStage.add({_input.get(), &AccountTextInput::reset});

    const auto exchangeButton =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    exchangeButton->setLabel(Localization::getText("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"),
                             textStyles().smallLightTextFormat);
    exchangeButton->setSize(layoutScale(EXCHANGE_BUTTON));
    exchangeButton->triggered.add({this, &RewardCodePopUp::exchange});

    Ref<Button> fanButton;
    // In the excluded locale fanButton stays null, and the layout below tests it to choose its
    // spacing.
    if (Localization::currentLocaleId() != NO_FAN_PAGE_LOCALE) {
        fanButton = add<DynamicHitAreaButton>(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures);
        fanButton->setLabel(Localization::getText("ACTIVITY.ACT_FOLLOW_FANS_PAGE"),
                            textStyles().middleLightTextFormat);
        fanButton->setSize({POPUP_WIDTH - layoutScale(FAN_BUTTON_SPARE), layoutScale(FAN_BUTTON_HEIGHT)});
        fanButton->triggered.add(&RewardCodePopUp::openFanPage);
    }

    const double gap = layoutScale(GAP);
    // Picture and description share a row, so the taller of them sets its height.
    const double block = std::max(picture->height(), description->height());
    // The height that is left when all parts have their place. At a scale of 1 the fan-page button
    // takes 68 + 2 * 16 = 100; without it only the 48 between field and picture come off.
    const double spare = POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT - _input->height() - block -
                         (fanButton ? fanButton->height() + 2 * gap : layoutScale(PICTURE_DROP));
    // Half of the spare height goes above the field, which moves the content towards the middle of
    // the area between header and bottom.
    _input->setPosition(layoutScale(LEFT), HEADER_HEIGHT + spare / 2);
    // At a scale of 1 and a pop-up width of 720, the field runs from 32 to 500 and the button from
    // 516 to 688. The button is centred on the field's height.
    exchangeButton->setPosition(_input->x() + _input->width() + gap,
                                _input->y() + (_input->height() - exchangeButton->height()) / 2);
    picture->setPosition(_input->x(),
                         _input->y() + _input->height() + (fanButton ? gap : layoutScale(PICTURE_DROP)));
    description->setPosition(picture->x() + picture->width() + layoutScale(DESCRIPTION_GAP),
                             picture->y() + (picture->height() - description->height()) / 2);
    if (fanButton) {
        // Placed upwards from the bottom edge and not after the picture, so its position does not
        // depend on the height of the row above.
        fanButton->setPosition(layoutScale(LEFT), POPUP_HEIGHT - BOTTOM_HEIGHT -
                                                      layoutScale(FAN_BUTTON_LIFT) - fanButton->height());
    }
}

void RewardCodePopUp::exchange() {
    // The code goes as typed, an empty one too: the server says what is wrong with it.
    httpService().POST({{"mod", "code"}, {"act", "reward"}, {"code", _input->text()}},
                       &RewardCodePopUp::onExchanged, &Utils::badNetworkHandler);
}

// Being static, it uses no member of the pop-up, so it does not matter whether the pop-up is still
// open when the reply arrives.
void RewardCodePopUp::onExchanged(const QString& text) {
    const Value reply = Value::parse(text);
    // A body that yields no value is handled like a failed request.
    if (!reply.exists())
        return Utils::badNetworkHandler();
    if (!reply.has("ret"))
        return;
    const int ret = reply["ret"].toInt();
    // The lookup goes by the first member of each pair: a ret of 1 finds the third entry, while a
    // ret of 5 finds none and gives the general failure tip.
    const auto answer = std::ranges::find(ANSWERS, ret, &std::pair<int, const char*>::first);
    if (answer == std::end(ANSWERS))
        return Utils::showTopTipById("ACTIVITY.ACT_REWARD_CODE_EXCHANGE_FAIL");
    // The reward is handed to the text of whichever answer was found, not only to that of success.
    Utils::showTopTip(Localization::getText(answer->second, reply["reward"].toString()));
}

void RewardCodePopUp::openFanPage() {
    WebWindow::instance().openAndGo(Localization::getText("COMMON.FACEBOOK_FANS_PAGE_URL"), false, {}, {}, {},
                                    {}, false);
}

} // namespace cardora

/*
 * Builds the reward pop-up, posts the claim when its button is pressed, and acts on the ret code
 * of the reply. A granted claim starts the reward animation and closes the pop-up, and one already
 * claimed closes it with a different tip. Other codes show a failure tip and keep it open, so the
 * button can be pressed again. The layout is done once, in initialize().
 */
#include "features/rewards/quiz/PreventCheatRewardPopup.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/CommonRewardAnimation.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double WIDTH = 540;
constexpr double HEIGHT = 320;
constexpr double HEADER = 60;
constexpr double BOTTOM = 30;
constexpr double CHIPS_TOP = 12;
constexpr double TEXT_MARGIN = 40;
constexpr QSizeF BUTTON{200, 60};
constexpr double BUTTON_ABOVE_BODY_BOTTOM = 14;
// The two codes that onClaimed() tells apart; any other number counts as a failure.
constexpr int GRANTED = 0;
constexpr int ALREADY_CLAIMED = -2;

} // namespace

PreventCheatRewardPopup::PreventCheatRewardPopup() : DefaultPopUp(WIDTH, HEIGHT, HEADER, BOTTOM) {}

void PreventCheatRewardPopup::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("HALL.PREVENT_CHEAT_TITLE"));
    const QRectF body = bodyArea();

    const auto chips = add<Image>("store_prd_105");
    chips->setPosition(layoutCenter(body.left(), body.width(), chips->width()),
                       body.top() + layoutScale(CHIPS_TOP));

    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(Localization::getText("COMMON.CONFIRM"), textStyles().middleLightTextFormat);
    button->setSize(layoutScale(BUTTON));
    button->setPosition(layoutCenter(body.left(), body.width(), button->width()),
                        body.bottom() - layoutScale(BUTTON_ABOVE_BODY_BOTTOM) - button->height());
    button->triggered.add({this, &PreventCheatRewardPopup::claim});

    // Comes last because it is centred between the bottom of the chips and the top of the button,
    // and it is wrapped before its height is read.
    const auto text = add<Label>(Localization::getText("HALL.PREVENT_CHEAT_CONFIRM_REWARD_LABEL"),
                                 textStyles().middleLightTextFormat);
    text->setAlign(TextAlign::Center);
    text->wrapAt(body.width() - layoutScale(2 * TEXT_MARGIN));
    const double top = chips->bounds().bottom();
    text->setPosition(layoutCenter(body.left(), body.width(), text->width()),
                      layoutCenter(top, button->y() - top, text->height()));
}

void PreventCheatRewardPopup::show() {
    popUpManager().addPopUp(refTo(this));
}

void PreventCheatRewardPopup::claim() {
    httpService().POST({{"mod", "reward"}, {"act", "cheat"}}, {this, &PreventCheatRewardPopup::onClaimed});
}

void PreventCheatRewardPopup::onClaimed(const QString& text) {
    const Value reply = Value::parse(text);
    // Without a readable reply there is no tip, and the pop-up stays open for another press.
    if (!reply.exists())
        return;
    // The default for a missing ret must not be 0, which would read as a granted claim. The
    // smallest int matches neither code, so such a reply ends in the failure tip.
    const int ret = reply["ret"].toInt(std::numeric_limits<int>::min());
    if (ret == GRANTED) {
        make<CommonRewardAnimation>()->show({stageWidth() / 2, stageHeight() / 2},
                                            CommonRewardAnimation::chipCounter());
        close();
        return Utils::showTopTipById("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_SUCCEED");
    }
    if (ret == ALREADY_CLAIMED) {
        // Nothing is left to claim, so the pop-up closes without the animation.
        close();
        return Utils::showTopTipById("ACTIVITY.ACT_PENALTY_KICK_GOT_REWARD");
    }
    Utils::showTopTipById("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_FAIL");
}

void PreventCheatRewardPopup::close() {
    popUpManager().removePopUp(refTo(this));
}

} // namespace cardora

/*
 * Collects a phone number and an e-mail address and sends them on, with the reward's id, in an
 * event that asks for the confirmation pop-up. show() stores the id, submit() lets the contact
 * through only when both fields hold correct input, and hide() empties the fields without closing
 * anything. The return key handlers live only as long as the pop-up is on the stage.
 */
#include "features/wheel/contact/ActivityWheelRewardPopup.h"

#include "domain/UIEventNames.h"
#include "domain/activity/WheelPrizeContact.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double FIELD_WIDTH = 460;
constexpr double PHONE_ABOVE_MIDDLE = 60;
constexpr double FIELD_GAP = 30;
constexpr QSizeF SUBMIT_SIZE{210, 76};

} // namespace

ActivityWheelRewardPopup::ActivityWheelRewardPopup() : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER) {}

void ActivityWheelRewardPopup::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_TITLE"),
             textStyles().largeLightTextFormat);

    const double width = layoutScale(FIELD_WIDTH);
    _iphone = add<AccountTextInput>(Skins::inputScale9Textures,
                                    Localization::getText("ROOM.TOURNAMENT_RESULT_PHONE_TIP"), width);
    _iphone->setName("phone");
    _email =
        add<AccountTextInput>(Skins::inputScale9Textures,
                              Localization::getText("ROOM.TOURNAMENT_RESULT_EMAIL_TIP"), width, false, true);
    _email->setName("email");
    _iphone->setReturnKey(Qt::EnterKeyNext);
    _email->setReturnKey(Qt::EnterKeyDone);
    const double left = (POPUP_WIDTH - width) / 2;
    // The fields are placed first, and the description and the button are then centred in the
    // space left above and below. At scale 1 the phone field starts at 200 - 60 = 140; if it is 60
    // high, the e-mail field starts at 230.
    _iphone->setPosition(left, POPUP_HEIGHT / 2.0 - layoutScale(PHONE_ABOVE_MIDDLE));
    _email->setPosition(left, _iphone->y() + _iphone->height() + layoutScale(FIELD_GAP));

    const auto desc = add<Label>(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_IPHONE_AND_EMAIL"),
                                 textStyles().smallLightTextFormat.aligned(TextAlign::Center));
    desc->setTouchable(false);
    desc->wrapAt(width);
    // The wrapped height is needed for the centring. With the header ending at 60, the phone field
    // at 140 and a text 40 high, the text starts at 80.
    desc->validate();
    desc->setPosition(left, (HEADER_HEIGHT + _iphone->y() - desc->height()) / 2);

    const auto submit =
        add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    submit->setLabel(Localization::getText("COMMON.SUBMIT"), textStyles().middleLightTextFormat);
    submit->setSize(layoutScale(SUBMIT_SIZE));
    const double below = _email->y() + _email->height();
    submit->setPosition((POPUP_WIDTH - submit->width()) / 2, (below + POPUP_HEIGHT - submit->height()) / 2);
    submit->triggered.add({this, &ActivityWheelRewardPopup::submit});

    // The return key leads from the phone to the e-mail address, and from there away, which checks it.
    addedToStage.add({this, [this] {
                          // These handlers are added at each entry to the stage and belong to
                          // _whileShown, which drops them on leaving; otherwise they would pile up
                          // with each showing.
                          _iphone->entered.add({&_whileShown, [this] { _email->setFocus(); }});
                          _email->entered.add({&_whileShown, [this] { _email->clearFocus(); }});
                      }});
    removedFromStage.add({this, [this] { _whileShown.dropCallbacks(); }});
}

void ActivityWheelRewardPopup::show(int rewardId) {
    // Stored even when the pop-up is already open, so submit() sends the latest id.
    _rewardId = rewardId;
    if (!isOpen())
        open();
}

void ActivityWheelRewardPopup::hide() {
    // The fields do not exist before initialize(), and the back key also leads here.
    if (!isInitialized())
        return;
    _iphone->reset();
    _email->reset();
}

void ActivityWheelRewardPopup::submit() {
    if (!_iphone->inputCorrect() || !_email->inputCorrect()) {
        // Goes through both fields, so that each wrong one is marked and not just the first.
        for (const auto& field : {_iphone, _email}) {
            if (!field->inputCorrect())
                field->setInputCorrect(false);
        }
        return;
    }
    context().dispatchEventWith(UIEventNames::WHEEL_REWARD_MESSAGE_CONFIRM_POPUP,
                                WheelPrizeContact{.iphone = _iphone->text().trimmed(),
                                                  .email = _email->text().trimmed(),
                                                  .id = _rewardId});
}

} // namespace cardora

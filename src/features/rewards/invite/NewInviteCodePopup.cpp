/*
 * Lays out a popup with a titled header, a code field, a gift box over a turning glow and a
 * confirm button, then sends the typed code to the server. The button and the field's `entered`
 * signal both lead to confirmHandler, which checks the input and posts it. The reply and the
 * failure callbacks all come back through getData, which turns the button on again and either
 * closes the popup or leaves it open for another try. The glow turns from a frame listener held
 * only while the popup is on stage.
 */
#include "features/rewards/invite/NewInviteCodePopup.h"

#include "domain/Amount.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double WIDTH = 680;
constexpr double HEIGHT = 420;
constexpr double HEADER = 70;
constexpr double TITLE_ORNAMENT_ROOM = 56;
constexpr SlicedSkin TITLE_PLATE{"page-pop-up-title-bg", 40, 40};
constexpr double FIELD_WIDTH = 580;
constexpr QPointF FIELD{30, 20};
constexpr QPointF BOX{20, 30};
constexpr QSizeF GLOW{220, 220};
// Its x counts from the popup's left edge and its y from the bottom of the field, whereas BOX
// counts its x from the field's left edge.
constexpr QPointF GLOW_CENTRE{120, 100};
// Measured from the right edge of the box to the text.
constexpr double DESCRIPTION_LEFT_OF_BOX = 80;
constexpr double DESCRIPTION_WIDTH = 370;
constexpr QSizeF BUTTON{255, 70};
constexpr double BUTTON_ABOVE_BOTTOM = 20;

} // namespace

NewInviteCodePopup::NewInviteCodePopup() : DefaultPopUp(WIDTH, HEIGHT, HEADER) {}

void NewInviteCodePopup::initialize() {
    DefaultPopUp::initialize();
    // The plate leaves 56 for an ornament on each side of the title.
    const auto title =
        make<Label>(Localization::getText("LOGIN.INIVITE_CODE_TITLE_LABEL"), textStyles().pagePopUpTitleTF);
    title->setTouchable(false);
    const double ornamentRoom = layoutScale(TITLE_ORNAMENT_ROOM);
    // The title is measured before it is added: the plate takes its width plus 2 × 56, so a title
    // 200 wide at scale 1 gets a plate of 312. Adding the plate first keeps it beneath the text.
    const auto plate =
        TITLE_PLATE.addTo(*this, QRectF(0, 0, title->width() + 2 * ornamentRoom, title->height()));
    placeIn(*plate, headerArea());
    addChild(title);
    placeIn(*title, plate->bounds());
    for (const double left : {plate->x(), title->bounds().right()}) {
        const auto ornament = add<Image>("page-pop-up-title-decoration");
        ornament->setTouchable(false);
        placeIn(*ornament, QRectF(left, plate->y(), ornamentRoom, plate->height()));
    }

    _code = add<AccountTextInput>(Skins::inputScale9Textures,
                                  Localization::getText("LOGIN.INIVITE_CODE_CLICK_INPUT_PROMPT_LABEL"),
                                  layoutScale(FIELD_WIDTH));
    _code->setPosition(layoutScale(FIELD.x()), HEADER_HEIGHT + layoutScale(FIELD.y()));
    _code->entered.add({this, [this] {
                            _code->clearFocus();
                            confirmHandler();
                        }});
    // The glow, the box and the description are all placed from this edge, so they follow the
    // field if it moves.
    const double fieldBottom = _code->bounds().bottom();

    // Added before the box so that it draws behind it. With the pivot in its middle it spins in
    // place, and setPosition sets its centre.
    _glow = add<Image>("turning-glow-image");
    _glow->setSize(layoutScale(GLOW));
    _glow->centerPivot();
    _glow->setPosition(layoutScale(GLOW_CENTRE.x()), fieldBottom + layoutScale(GLOW_CENTRE.y()));
    const auto box = add<Image>("newer_reward_page_background_box");
    box->setPosition(_code->x() + layoutScale(BOX.x()), fieldBottom + layoutScale(BOX.y()));

    _confirm = add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures,
                                         Skins::greyUpScale3Textures);
    _confirm->setLabel(Localization::getText("COMMON.TUTORIA_POPUP_RECEIVE_BTN"),
                       textStyles().giftTagLabelFmt);
    _confirm->setSize(layoutScale(BUTTON));
    _confirm->setPosition(layoutCenter(0, POPUP_WIDTH, _confirm->width()),
                          POPUP_HEIGHT - BOTTOM_HEIGHT - layoutScale(BUTTON_ABOVE_BOTTOM) -
                              _confirm->height());
    _confirm->triggered.add({this, &NewInviteCodePopup::confirmHandler});

    // Without the reward's data the label is still added, but empty.
    const Value reward = userField("inviteCodeReward");
    const auto description =
        add<Label>(reward.exists() ? Localization::getText("LOGIN.INIVITE_CODE_DESC_PROMPT_LABEL",
                                                           Amount::of(reward["invitedReward"]),
                                                           reward["invitedLevel"].toString())
                                   : QString(),
                   textStyles().giftTagLabelFmt);
    // Wrapping settles the label's height, which the centring between field and button needs.
    description->wrapAt(layoutScale(DESCRIPTION_WIDTH));
    description->setPosition(box->bounds().right() + layoutScale(DESCRIPTION_LEFT_OF_BOX),
                             layoutCenter(fieldBottom, _confirm->y() - fieldBottom, description->height()));
}

void NewInviteCodePopup::show() {
    popUpManager().addPopUp(refTo(this));
}

void NewInviteCodePopup::hide() {
    popUpManager().removePopUp(refTo(this));
}

void NewInviteCodePopup::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    FrameLoop::instance().enterFrame.add({this, &NewInviteCodePopup::turnGlow});
}

void NewInviteCodePopup::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    FrameLoop::instance().enterFrame.remove({this, &NewInviteCodePopup::turnGlow});
}

void NewInviteCodePopup::turnGlow() {
    // A full turn takes 2π / 0.01047, about 600 frames, so its speed follows the frame rate.
    _glow->setRotation(_glow->rotation() + ROTATION_VELOCITY);
}

void NewInviteCodePopup::confirmHandler() {
    if (!_code->inputCorrect())
        return _code->setInputCorrect(false);
    JuhuaAndHintManager::showJuhua(*this);
    _confirm->setEnabled(false);
    const auto handler = HttpResultCallback{this, &NewInviteCodePopup::getData};
    // Both failure callbacks hand getData an empty text, so a failed request still turns the
    // button on again.
    httpService().POST({{"mod", "invite"}, {"act", "inviteCode"}, {"code", _code->text().trimmed()}}, handler,
                       {this, [this] { getData({}); }}, {this, [this] { getData({}); }});
}

void NewInviteCodePopup::getData(const QString& text) {
    _confirm->setEnabled(true);
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    // Only an object whose `ret` reads "0" closes the popup. Any other reply that parses shows the
    // failure tip and keeps the typed code in place.
    if (reply.isObject() && reply["ret"].toString() == "0") {
        Utils::showTopTipById("LOGIN.INIVITE_CODE_TITLE_SUCCEED");
        return hide();
    }
    Utils::showTopTipById("LOGIN.INIVITE_CODE_INVITE_FAIL");
}

} // namespace cardora

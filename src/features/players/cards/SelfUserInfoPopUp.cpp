/*
 * Shows the player's own card and closes it on a shortcut, the close button or the own turn.
 * Filling it draws on two sources: the seat's data gives the facts and the portrait, while the
 * score and uid come from the logged-in user. The VIP mark follows a watch on that user's data
 * instead. The pop-up is added before it is filled, because initialize makes the parts that show
 * writes to.
 */
#include "features/players/cards/SelfUserInfoPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/store/StoreRequest.h"
#include "features/players/cards/CardSkins.h"
#include "features/players/cards/PlayerFacts.h"
#include "features/players/cards/PlayerPortrait.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/popups/OwnTurnGiveWay.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QRectF CARD{0, 0, 620, 352};
constexpr QRectF INNER_PANEL{4, 16, 612, 244};
constexpr QPointF PORTRAIT{24, 44};
// As wide as the portrait and at the same x, to centre the uid beneath it: the portrait ends at 44
// + 154 = 198, 8 above this line.
constexpr QRectF UID_LINE{24, 206, PlayerPortrait::SIDE, 28};
constexpr QRgb UID_COLOR = 0x9CB1C8;
constexpr PlayerFacts::Places FACTS{.name = {198, 42, 260, 40},
                                    .nameAlign = TextAlign::Left,
                                    .chips = {196, 98},
                                    .level = {406, 98},
                                    .winRate = {196, 194},
                                    .rank = {196, 146}};
// In the level's column and the rank's row.
constexpr QPointF SCORE{406, 146};

// The three buttons leave 15 between them and at both sides: 15 + 188 + 15 = 218, 218 + 186 + 15 =
// 419, 419 + 186 + 15 = 620, the card's width.
constexpr QRectF FRIENDS_BUTTON{15, 276, 188, 60};
constexpr QRectF PROPS_BUTTON{218, 276, 186, 60};
constexpr QRectF GIFTS_BUTTON{419, 276, 186, 60};
constexpr double ICON_GAP = 8;
constexpr int OWN_GIFTS_TAB = 2;

void openFriends() {
    context().dispatchEventWith(CommandEventNames::OPEN_FRIEND_POP_UP);
}

void openProps() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {StoreRequest::OWNER_PROPS_PAGE});
}

void openGifts() {
    context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, {.tabId = OWN_GIFTS_TAB});
}

} // namespace

void SelfUserInfoPopUp::show(const TableUserData& seatData) {
    popUpManager().addPopUp(refTo(this));
    _facts->fadeIn(*this);
    _facts->showPlayer(seatData);
    _portrait->showPlayer(seatData);
    // Without a user both lines keep their text, which for the score is 0 at first.
    if (const auto user = userData()) {
        _score->setText(Localization::getText("COMMON.USER_SCORE", user->get("score").toLong()));
        _uid->setText(QString("UID:%1").arg(user->uid()));
    }
}

// Registered once for the object's life, so the call can come while the card is closed; hence the
// check.
SelfUserInfoPopUp::SelfUserInfoPopUp() {
    giveWayToTheOwnTurn(*this, {this, [this] {
                                    if (isOpen())
                                        removeFromParent();
                                }});
}

void SelfUserInfoPopUp::initialize() {
    addFrame();
    addShortcuts();

    _portrait = add<PlayerPortrait>();
    _portrait->setPosition(layoutScale(PORTRAIT));
    _uid = add<Label>(QString(), textStyles().tinyLightCenterTextFormat.withColor(UID_COLOR));
    fitTo(*_uid, layoutScale(UID_LINE));
    _facts = add<PlayerFacts>(FACTS);
    // The facts sprite stays at the card's origin, so this place is in the card's own coordinates.
    _score = _facts->addLine("user-info-score-icon", SCORE);
    _score->setText(Localization::getText("COMMON.USER_SCORE", 0));

    // The portrait must exist by now, since the watcher writes to it.
    model().watchProperty(ModelKeys::USER_DATA, "vip",
                          {this, [this](const Value& vip) { _portrait->showVip(vip.toInt()); }});
}

void SelfUserInfoPopUp::addFrame() {
    setSize(layoutScale(CARD.size()));
    Skins::backgroundBackScale9Textures.addTo(*this, layoutScale(CARD));
    Skins::backgroundUpScale9Textures.addTo(*this, layoutScale(INNER_PANEL));

    addCloseButton(*this, layoutScale(CARD.topRight()), {this, &SelfUserInfoPopUp::removeFromParent});
}

void SelfUserInfoPopUp::addShortcuts() {
    const auto friends = addShortcut("ROOM.MY_FRIEND", FRIENDS_BUTTON, &openFriends);
    friends->setSkins(CardSkins::FRIEND_UP, CardSkins::FRIEND_DOWN);
    friends->setIcon("user-info-my-friend-btn-icon");
    friends->setGap(layoutScale(ICON_GAP));

    addShortcut("ROOM.MY_PROP", PROPS_BUTTON, &openProps)
        ->setSkins(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures);
    addShortcut("GIFT.MY_GIFT", GIFTS_BUTTON, &openGifts)
        ->setSkins(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
}

// The button comes back without skins, which the caller sets. Two listeners share its signal, so
// the card closes whatever the action opens.
Ref<Button> SelfUserInfoPopUp::addShortcut(const char* labelId, const QRectF& area, void (*action)()) {
    const auto button = add<DynamicHitAreaButton>();
    button->setLabel(Localization::getText(labelId), textStyles().smallLightTextFormat);
    button->triggered.add(action);
    button->triggered.add({this, &SelfUserInfoPopUp::removeFromParent});
    fitTo(*button, layoutScale(area));
    return button;
}

} // namespace cardora

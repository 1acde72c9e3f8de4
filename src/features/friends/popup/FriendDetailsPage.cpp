/*
 * Shows one friend and carries out what the player does with that friend. The constructor builds
 * the widgets once; showFriend then fills them, and runs again after a successful give to show the
 * new numbers. The tap handlers read the friend being shown, while a give keeps its own reference
 * from the question to the answer, because another friend may be on the page by then.
 * _giveChipFriend marks a give on its way and holds back a second one. Following a friend leads
 * either to a move between tables or to the room screen, depending on where the player is.
 */
#include "features/friends/popup/FriendDetailsPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/RoomMove.h"
#include "domain/social/FriendVO.h"
#include "domain/store/StoreRequest.h"
#include "features/friends/popup/TrackButtonState.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "protocol/CommonFunction.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/Questions.h"
#include "util/TableLimit.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr SlicedSkin MALE_FRAME{"head_scale9image_frame_male", {10, 10, 8, 8}};
constexpr SlicedSkin FEMALE_FRAME{"head_scale9image_frame_female", {10, 10, 8, 8}};
constexpr SlicedSkin STATUS_BOX{"friend-status-box", {10, 10, 4, 4}};

constexpr QRectF PHOTO_FRAME{24, 28, 162, 162};
constexpr double PHOTO = 150;
// Centres the photo in its frame: (162 - 150) / 2 = 6 on each side.
constexpr double PHOTO_INSET = 6;
constexpr QPointF SEX_BADGE{160, 164};
constexpr QPointF VIP{148, 16};
constexpr double FACTS_LEFT = 210;
constexpr double NAME_TOP = 30;
constexpr double NAME_SIZE = 32;
constexpr double NAME_HEIGHT = 44;
constexpr double FIRST_FACT_TOP = 86;
// The four fact lines start at 86, 120, 154 and 188. At 30 high they stay 4 apart, and the last
// ends at 218, above the track button at 236.
constexpr double FACT_STEP = 34;
constexpr double FACT_HEIGHT = 30;
constexpr double RIGHT_MARGIN = 24;

constexpr double TRACK_TOP = 236;
constexpr double TRACK_HEIGHT = 92;
constexpr double STATUS_INSET = 12;
constexpr double BUTTONS_TOP = 348;
constexpr double BUTTON_HEIGHT = 80;
constexpr double BUTTON_GAP = 16;
constexpr double ICON_GAP = 8;

constexpr auto FRAMES_BEFORE_TABLE = 1;
constexpr int CASH_TABLE = 1;

QString text(const char* id, const auto&... args) {
    return Localization::getText(id, args...);
}

// Whole percent, rounded down: 2 wins and 1 loss give 66. A friend without games gets 0 instead of
// a division by zero.
int winRate(const FriendVO& person) {
    const int games = person.win + person.lose;
    return games > 0 ? int(person.win * 100.0 / games) : 0;
}

// Without room login data the player counts as not being at a match table.
bool isAtMatchTable() {
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    return table && LoginSuccData::isMatch(table->roomType);
}

void leaveForFriend(RoomMove::Type type, const RoomInfo& table) {
    context().dispatchEventWith(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM,
                                RoomMove{.type = type, .roomInfo = table});
}

// An empty reply is passed over in silence. Otherwise a count of 1 or more means the call went out
// with its reward, and 0 that this friend had been called before. A negative count, a missing
// field or a ret other than 0 ends in the failure tip.
void onCallBackAnswer(const QString& reply) {
    if (reply.isEmpty())
        return;
    const Value answer = Value::parse(reply);
    const bool succeeded =
        answer.isObject() && answer.has("ret") && answer["ret"].number() == 0 && answer.has("count");
    if (succeeded && answer["count"].toInt() >= 1)
        return Utils::showTopTipById("FRIEND.FRIEND_POPUP_CALLBACKE_SUCC_WITH_CHIP");
    if (succeeded && answer["count"].toInt() == 0)
        return Utils::showTopTipById("FRIEND.FRIEND_POPUP_CALLBACK_REPEAT");
    Utils::showTopTipById("FRIEND.FRIEND_POPUP_CALLBACK_FAILE");
}

void offerStore() {
    context().dispatchEventWith(OPEN_STORE_POPUP, {StoreRequest::CHIPS_PAGE});
}

} // namespace

FriendDetailsPage::FriendDetailsPage(QSizeF size) : _size(size) {
    build();
}

// Places the photo, the badges and the text lines for good. The buttons and the status box get
// their places later, in layOutButtons, because these depend on whether the give button is
// visible.
void FriendDetailsPage::build() {
    const QRectF frame = layoutScale(PHOTO_FRAME);
    _maleFrame = MALE_FRAME.addTo(*this, frame);
    _femaleFrame = FEMALE_FRAME.addTo(*this, frame);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setPosition(frame.topLeft() + layoutScale(QPointF(PHOTO_INSET, PHOTO_INSET)));
    _sexBadge = add<Image>("user-info-gender-label-male");
    _sexBadge->setPosition(layoutScale(SEX_BADGE));
    _vip = add<Image>();
    _vip->setPosition(layoutScale(VIP));
    _vip->setVisible(false);

    _name = add<Label>();
    textStyles().tryUseTextField(*_name, textStyles().smallLightTextFormat.withSize(layoutScale(NAME_SIZE)));
    _name->setTruncates(true);
    _name->setVerticalAlign(Align::Center);
    // The line runs from the facts' left edge to the right margin: at scale 1 a page 600 wide
    // leaves 600 - 234 = 366, and longer names are truncated.
    fitTo(*_name, {layoutScale(FACTS_LEFT), layoutScale(NAME_TOP),
                   _size.width() - layoutScale(FACTS_LEFT + RIGHT_MARGIN), layoutScale(NAME_HEIGHT)});
    _level = addLine(FIRST_FACT_TOP, textStyles().friendPageLevelTextFmt);
    _chips = addLine(FIRST_FACT_TOP + FACT_STEP, textStyles().friendNumInfoTextFmt);
    _games = addLine(FIRST_FACT_TOP + 2 * FACT_STEP, textStyles().friendNumInfoTextFmt);
    _winRate = addLine(FIRST_FACT_TOP + 3 * FACT_STEP, textStyles().friendNumInfoTextFmt);

    _trackButton = add<DynamicHitAreaButton>(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures,
                                             Skins::disabledScale9Textures);
    _trackButton->setName("track");
    _trackButton->triggered.add({this, &FriendDetailsPage::trackOrCallBack});
    _statusBox = STATUS_BOX.addTo(*this);
    // The box and its label lie over the track button; with touch off they leave the taps to it.
    _statusBox->setTouchable(false);
    _status = add<Label>();
    _status->setTouchable(false);
    _status->setTruncates(true);

    _giveButton = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                            Skins::disabledScale9Textures);
    _giveButton->setLabelFormat(textStyles().friendPageBtnUpTextFmt);
    _giveButton->setName("giveChips");
    _giveButton->triggered.add({this, &FriendDetailsPage::giveChips});
    _giftButton = add<DynamicHitAreaButton>(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    _giftButton->setLabel(text("FRIEND.GIVE_GIFT_BUTTON"), textStyles().friendPageBtnUpTextFmt);
    _giftButton->setIcon("friend-gift-icon");
    _giftButton->setGap(layoutScale(ICON_GAP));
    _giftButton->setName("giveGift");
    _giftButton->triggered.add({this, &FriendDetailsPage::giveGift});
}

Ref<Label> FriendDetailsPage::addLine(double top, const TextFormat& format) {
    const auto line = add<Label>(QString(), format);
    line->setTruncates(true);
    line->setVerticalAlign(Align::Center);
    fitTo(*line, {layoutScale(FACTS_LEFT), layoutScale(top),
                  _size.width() - layoutScale(FACTS_LEFT + RIGHT_MARGIN), layoutScale(FACT_HEIGHT)});
    return line;
}

// Null only drops the reference: the widgets keep their last contents, and the tap handlers return
// early until a friend is shown again.
void FriendDetailsPage::showFriend(const Ref<FriendVO>& person) {
    _friend = person;
    if (!person)
        return;
    _name->setText(person->name);
    _level->setText(text("LOGIN.LEVEL_TEXT", person->level) + " " + person->title);
    _chips->setText(text("FRIEND.USER_FRIEND_CHIPS", Formatter::formatBigNumber(person->chip)));
    _games->setText(text("FRIEND.PLAY_GAME_COUNTS", person->win + person->lose));
    _winRate->setText(text("ROOM.USERINFO_WINRATE", winRate(*person)));
    showVip(person->vip);
    showPhoto(*person);
    showButtons(*person);
}

void FriendDetailsPage::showPhoto(const FriendVO& person) {
    // Any value other than "m", an empty one included, gets the female frame and badge.
    const bool isMale = person.sex == u"m";
    _maleFrame->setVisible(isMale);
    _femaleFrame->setVisible(!isMale);
    _sexBadge->setPicture(isMale ? "user-info-gender-label-male" : "user-info-gender-label-female");
    _photo->loadAvatar({QString("%1_150").arg(person.uid), person.image}, person.sex);
}

void FriendDetailsPage::showVip(int vip) {
    if (const auto badge = assets().findTexture(QString("vip_icon_%1").arg(vip))) {
        _vip->setTexture(badge);
        _hasVipPicture = true;
    }
    // A vip of 0 or less hides the badge even if a picture was found for that number.
    _vip->setVisible(vip > 0 && _hasVipPicture);
}

// The label, the status text and the enabled state come from one TrackButtonState, so they cannot
// disagree with each other. The callback reward from the user data goes into it.
void FriendDetailsPage::showButtons(const FriendVO& person) {
    const TrackButtonState state = TrackButtonState::of(person, Amount::of(userField("CALLBACK_REWARD")));
    const bool isLit = state.action == TrackButtonState::Action::Track;
    _trackButton->setLabel(state.label, isLit ? textStyles().friendPageBtnUpTextFmt
                                              : textStyles().friendPageBtnDownTextFmt);
    _trackButton->setLabelFormat(ButtonState::Disabled, textStyles().friendPageBtnDownTextFmt);
    _trackButton->setEnabled(state.isEnabled());
    _status->setFormat(isLit ? textStyles().friendStatueTextFmt : textStyles().friendStatueDisabledTextFmt);
    _status->setText(state.status);

    _giveButton->setLabel(text("FRIEND.GIVE_CHIP_BUTTON", person.sendChipLimit));
    // Disabled once no gives are left. Hiding is a separate matter: the user field isSendChips set
    // to "0" takes the button off the page for every friend.
    _giveButton->setEnabled(person.sendChipTimes > 0);
    _giveButton->setVisible(userField("isSendChips").toString() != u"0");
    // Must follow the setVisible call above, since the layout reads the give button's visibility.
    layOutButtons();
}

// Worked at scale 1 for a page 648 wide: the row starts at 24 and is 600 wide. The status box runs
// from 36 to 424, where the button's left two thirds end, with 12 free above and below.
void FriendDetailsPage::layOutButtons() {
    const double left = layoutScale(PHOTO_FRAME.left());
    const double width = _size.width() - left - layoutScale(RIGHT_MARGIN);
    const QRectF track{left, layoutScale(TRACK_TOP), width, layoutScale(TRACK_HEIGHT)};
    fitTo(*_trackButton, track);
    const double inset = layoutScale(STATUS_INSET);
    const QRectF box{track.left() + inset, track.top() + inset, track.width() * 2 / 3 - inset,
                     track.height() - 2 * inset};
    fitTo(*_statusBox, box);
    _status->setMaxWidth(box.width() - 2 * inset);
    placeIn(*_status, box);
    // Keeps the button's own label out of the status box: with a button 600 wide, 400 are padded
    // off on the left and the label has the last third.
    _trackButton->setPadding({track.width() * 2 / 3, 0, 0, 0});

    const double gap = layoutScale(BUTTON_GAP);
    const double top = layoutScale(BUTTONS_TOP);
    const double height = layoutScale(BUTTON_HEIGHT);
    // Without the give button the gift button takes the whole row, so no hole is left.
    if (!_giveButton->isVisible())
        return fitTo(*_giftButton, {left, top, width, height});
    // For a row 600 wide each half is (600 - 16) / 2 = 292. The gift button then starts at 24 +
    // 292 + 16 = 332 and ends at 624, level with the track button.
    const double half = (width - gap) / 2;
    fitTo(*_giveButton, {left, top, half, height});
    fitTo(*_giftButton, {left + half + gap, top, half, height});
}

// Chips leave the purse only after the player has said yes to the amount and the friend.
void FriendDetailsPage::giveChips() {
    // A give on its way blocks a new question for any friend, not just for the one it was meant
    // for.
    if (!_friend || _giveChipFriend)
        return;
    // The dialog's callback holds this friend, so a yes goes to the one named in the question even
    // if the page has moved on.
    const Ref<FriendVO> person = _friend;
    askToConfirm({.message = text("FRIEND.GIVE_CHIP_CONFIRM", person->sendChipLimit, person->name),
                  .confirm = text("COMMON.CONFIRM"),
                  .cancel = text("COMMON.CANCEL")},
                 {this, [this, person] { sendGive(person); }});
}

void FriendDetailsPage::sendGive(const Ref<FriendVO>& person) {
    // Checked again because time passes between question and answer, and another give may have
    // started by then.
    if (_giveChipFriend)
        return;
    // Set before the request goes out, so that the guards hold until an answer or a failure clears
    // it.
    _giveChipFriend = person;
    httpService().POST({{"mod", "friend"}, {"act", "giveChipsNew"}, {"touid", person->uid}},
                       {this, [this, person](const QString& reply) { onGiveAnswer(person, reply); }},
                       {this, &FriendDetailsPage::onGiveFailed}, {this, &FriendDetailsPage::onGiveFailed});
}

// The answer is about the friend it was asked for, whoever is shown by then; the button follows only while
// that friend is.
void FriendDetailsPage::onGiveAnswer(const Ref<FriendVO>& person, const QString& reply) {
    // After forgetGive a give to someone else may be under way. Comparing the friends keeps a late
    // answer from clearing that newer mark.
    const bool wasPending = _giveChipFriend == person;
    if (wasPending)
        _giveChipFriend = nullptr;
    const Value answer = Value::parse(reply);
    if (!answer.isObject() || !answer.has("ret"))
        return Utils::badNetworkHandler();
    // Here ret 2 is the success. 0 means the player has too few chips and is offered the store,
    // and 1 that the gives are used up; any other number counts as a network error.
    switch (answer["ret"].toInt()) {
    case 0:
        return askToConfirm({.message = text("FRIEND.GIVE_CHIP_TOO_POOR"),
                             .confirm = text("HALL.GO_TO_STORE"),
                             .cancel = text("COMMON.CANCEL")},
                            &offerStore);
    case 1: return Utils::showTopTipById("FRIEND.GIVE_CHIP_COUNT_OUT");
    case 2:
        Utils::showTopTip(text("FRIEND.GIVE_CHIP_SUCCESS", person->sendChipLimit));
        // Updates the shared friend record without loading the list again. With 1 give left the
        // count drops to 0 and the redraw disables the button; the lower bound keeps it from going
        // negative.
        person->sendChipTimes = std::max(0, person->sendChipTimes - 1);
        person->chip += person->sendChipLimit.value();
        // If another friend is on the page, the record is still updated but the page is left
        // alone.
        if (_friend == person)
            showFriend(person);
        return;
    default: return Utils::badNetworkHandler();
    }
}

void FriendDetailsPage::onGiveFailed() {
    _giveChipFriend = nullptr;
    Utils::badNetworkHandler();
}

void FriendDetailsPage::giveGift() {
    if (!_friend)
        return;
    // The window is asked to close before the gift popup is requested.
    closeRequested.emit();
    context().dispatchEventWith(
        OPEN_GIFT_POPUP, {.isInRoom = false, .uid = _friend->uid, .userNick = _friend->name, .tabId = 0});
}

void FriendDetailsPage::trackOrCallBack() {
    if (!_friend)
        return;
    const FriendVO& person = *_friend;
    // A friend playing at a supported table is followed. The return below holds even when
    // checkAccess refuses the table, so a refused follow never turns into a call back.
    if (person.status == FriendVO::STATUS_AT_PLAY && person.isSupportTable()) {
        if (TableLimit::checkAccess(person.tableLevel, CASH_TABLE, true))
            track(person);
        return;
    }
    // Only the action is read here, so an empty reward amount is enough.
    if (TrackButtonState::of(person, Amount()).action == TrackButtonState::Action::CallBack)
        callBack(person);
}

void FriendDetailsPage::track(const FriendVO& person) {
    closeRequested.emit();
    // A copy of the table's address. The dialog's callback below captures it by value, so a later
    // change to the friend cannot redirect a confirmed move.
    const RoomInfo table{.tid = person.tid, .ip = person.ip, .port = person.port};
    if (CommonFunction::activeScreenId() == ScreenNames::GAME_ROOM) {
        // From inside the room there are three outcomes: a match table refuses the move, a player
        // in a running game is asked first and moves for the next hand, and anyone else moves at
        // once. The match check comes first, so such a player gets the tip and no question.
        if (isAtMatchTable())
            return Utils::showTopTipById("ROOM.MATCH_ROOM_NOT_TRACK_FRIENDS_TIPS");
        if (isSelfInGame())
            return askToConfirm(
                {.message = text("ROOM.ROOM_TRACK_FRIEND_TIPS"),
                 .confirm = text("COMMON.CONFIRM"),
                 .cancel = text("COMMON.CANCEL")},
                {this, [table] { leaveForFriend(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND, table); }});
        return leaveForFriend(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NOW, table);
    }
    // From any other screen the room screen is requested first, and then the login to the friend's
    // table is prepared.
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, FRAMES_BEFORE_TABLE);
    context().dispatchEventWith(
        PREPARE_LOGIN_ROOM, {.playNow = false, .enterFrom = RequestLoginData::MAIN_PAGE, .roomInfo = table});
}

// Both handlers are free functions that hold no pointer to the page, so the outcome is reported
// whatever the page shows by then.
void FriendDetailsPage::callBack(const FriendVO& person) {
    const IHttpService::Params fields{{"mod", "friend"}, {"act", "callback"}, {"fbid", person.uid}};
    const QString address = userField("CALLBACK_CGI_ROOT").toString();
    // The server may name a separate address for call backs; without one the same fields go
    // through the ordinary POST.
    if (address.isEmpty())
        return httpService().POST(fields, &onCallBackAnswer, &Utils::badNetworkHandler,
                                  &Utils::badNetworkHandler);
    httpService().POST_URL(address, fields, &onCallBackAnswer, &Utils::badNetworkHandler,
                           &Utils::badNetworkHandler);
}

} // namespace cardora

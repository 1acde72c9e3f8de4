/*
 * Fetches a player's profile over HTTP and fills one reusable card from the reply. The parsed
 * reply, with the asked uid written into it, is the state that the labels, the whereabouts box and
 * both buttons read. It is stored before the card opens, because the stage handler takes the uid
 * from it to ask for the rank. The rank's answer comes by its own path, through a model watch.
 */
#include "features/players/cards/CommonUserInfoPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/PlayerRanking.h"
#include "features/players/cards/CardSkins.h"
#include "features/players/cards/PlayerPortrait.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "protocol/CommonFunction.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hub/UIControl.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF CARD{620, 352};
constexpr QPointF PORTRAIT{34, 34};
constexpr QRectF UID_LINE{20, 192, 182, 28};
constexpr QRgb UID_COLOR = 0x9CB1C8;

constexpr double FIRST_COLUMN = 222;
constexpr double SECOND_COLUMN_STEP = 210;
constexpr double SECOND_COLUMN_STEP_RTL = 180;
constexpr QRectF NICK{FIRST_COLUMN, 34, 260, 44};
constexpr double FIRST_ROW = 92;
constexpr double ROW_STEP = 42;
constexpr double LINE_HEIGHT = 32;
constexpr double TEXT_INDENT = 40;
constexpr QRgb CHIPS_COLOR = 0xFFD965;

constexpr QRectF FRIEND_BUTTON{24, 262, 188, 60};
constexpr double FRIEND_ICON_GAP = 6;
constexpr QRectF FOLLOW_BUTTON{228, 262, 362, 60};
constexpr QRectF STATUS_GRID{10, 10, 4, 10};
constexpr double STATUS_INSET = 6;
constexpr double STATUS_PADDING = 12;
constexpr double STATUS_GAP = 10;

constexpr double FIRST_ALPHA = 0.5;
constexpr auto FADE = 0.3s;
/// The table screen is raised on the frame after the pop-ups have gone.
constexpr int FRAMES_BEFORE_TABLE = 1;

constexpr int LAST_EXACT_RANK = 10000;
constexpr int DAYS_IN_WEEK = 7;
constexpr int DAYS_IN_MONTH = 30;
// Twelve months of 30 days, so 359 days still read as 11 months and 360 as one year.
constexpr int DAYS_IN_YEAR = 360;

// The values are matched against the player's "tab" field. The order counts from TOURNAMENT on,
// since whereabouts turns 3, 4 and 5 into the text indices 0, 1 and 2.
enum TableKind { NORMAL_CASH = 1, PROFESSIONAL_CASH, TOURNAMENT, KNOCKOUT, PROMOTION };

QString rankText(const QString& place) {
    return Localization::getText("ROOM.USERINFO_RANKING", place);
}

QString unrankedText() {
    return rankText(QString(">%1").arg(LAST_EXACT_RANK));
}

// Gives no text when "fld" is not one of the four keys, which leaves the box with the text it had.
// The big blind is not read from the reply but taken as twice the small one: 50 gives the
// formatter 50 and 100.
std::optional<QString> cashTableText(const Value& player) {
    static const QHash<QString, const char*> fieldTexts{{"1", "FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL"},
                                                        {"2", "FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL"},
                                                        {"3", "FRIEND.USER_FRIEND_STATUE_MIDDLE_LEVEL"},
                                                        {"4", "FRIEND.USER_FRIEND_STATUE_HIGH_LEVEL"}};
    const auto text = fieldTexts.find(player["fld"].toString());
    if (text == fieldTexts.end())
        return std::nullopt;
    const qint64 smallBlind = player["sb"].toLong();
    return Localization::getText(*text, Formatter::formatBigNumber(smallBlind) + "/" +
                                            Formatter::formatBigNumber(2 * smallBlind));
}

// Whole units are counted by integer division, which rounds down: 13 days make 1 week, 45 days 1
// month, 800 days 2 years. Zero and negative counts read as today.
QString offlineText(int days) {
    if (days <= 0)
        return Localization::getText("FRIEND.OFF_LINE_TODAY");
    if (days < DAYS_IN_WEEK)
        return Localization::getText("FRIEND.OFF_LINE_DAYS", days);
    if (days < DAYS_IN_MONTH)
        return Localization::getText("FRIEND.OFF_LINE_WEEKS", days / DAYS_IN_WEEK);
    if (days < DAYS_IN_YEAR)
        return Localization::getText("FRIEND.OFF_LINE_MONTH", days / DAYS_IN_MONTH);
    return Localization::getText("FRIEND.OFF_LINE_YEARS", days / DAYS_IN_YEAR);
}

// The text "0" counts as unset here, just as a falsy value does.
bool isSet(const Value& field) {
    return field.isTruthy() && field.toString() != "0";
}

} // namespace

// A table goes before the offline days: once both "tab" and "fld" are there, "od" is not looked
// at, even for an unknown kind, which hides the box.
CommonUserInfoPage::Whereabouts CommonUserInfoPage::whereabouts(const Value& player) {
    if (player.has("tab") && player.has("fld")) {
        switch (player["tab"].toInt()) {
        case NORMAL_CASH:
        case PROFESSIONAL_CASH: return {true, cashTableText(player)};
        case TOURNAMENT:
        case KNOCKOUT:
        case PROMOTION:
            return {true,
                    Localization::getArrayText("HALL.MATCH_HALL_FIELDS", player["tab"].toInt() - TOURNAMENT)};
        default: return {};
        }
    }
    if (player.has("od"))
        return {true, offlineText(player["od"].toInt())};
    return {};
}

// One win and two losses give 100 * 1 / 3, shown as "33.3". Without a round there is nothing to
// divide by, and the result is a bare "0".
QString CommonUserInfoPage::winRate(const Value& player) {
    const double wins = player["win"].toNumber();
    const double rounds = wins + player["lose"].toNumber();
    return rounds > 0 ? QString::number(100 * wins / rounds, 'f', 1) : QString("0");
}

CommonUserInfoPage::CommonUserInfoPage()
    : FramedPopUp(CARD.width(), CARD.height()), _asksForRank(userData() != nullptr) {}

// An empty id sends nothing, and an open card stays as it is. The parameter hides the userData()
// function in this body.
void CommonUserInfoPage::show(const QString& userData) {
    if (userData.isEmpty())
        return;
    // The uid goes along in the callback, as onPlayer writes it into the reply and compares it
    // with the player shown before. Text that is no number becomes 0.
    const int uid = userData.toInt();
    httpService().POST({{"mod", "user"}, {"act", "othermain"}, {"puid", userData}},
                       {this, [this, uid](const QString& reply) { onPlayer(uid, reply); }},
                       &Utils::badNetworkHandler);
}

void CommonUserInfoPage::hide() {
    removeFromParent();
}

void CommonUserInfoPage::initialize() {
    Skins::backgroundBackScale9Textures.addTo(*this, frameArea());
    addFacts();
    addButtons();
    addCloseButton();
    layOutFrame();
}

void CommonUserInfoPage::addFacts() {
    _portrait = add<PlayerPortrait>();
    _portrait->setPosition(layoutScale(PORTRAIT));
    _uid = add<Label>(QString(), textStyles().tinyLightCenterTextFormat.withColor(UID_COLOR));
    fitTo(*_uid, layoutScale(UID_LINE));

    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().middleLightTextFormat);
    _nick->setVerticalAlign(Align::Center);
    _nick->setTouchable(false);
    fitTo(*_nick, layoutScale(NICK));

    // In Arabic the second column moves left, from 222 + 210 = 432 to 222 + 180 = 402.
    const double second =
        FIRST_COLUMN + (Localization::isArabic() ? SECOND_COLUMN_STEP_RTL : SECOND_COLUMN_STEP);
    _chips = addLine("icon_chip", {FIRST_COLUMN, FIRST_ROW});
    _chips->setColor(CHIPS_COLOR);
    _level = addLine("icon_level", {second, FIRST_ROW});
    _rank = addLine("user-info-rank-icon", {FIRST_COLUMN, FIRST_ROW + ROW_STEP});
    _rank->setText(unrankedText());
    _score = addLine("user-info-score-icon", {second, FIRST_ROW + ROW_STEP});
    _winRate = addLine("user-info-win-rate-icon", {FIRST_COLUMN, FIRST_ROW + 2 * ROW_STEP});
}

// The icon is centred, so icons of different sizes line up: its middle lies 16 right (40 / 2 - 4)
// and 16 below (32 / 2) the place, and the text starts 40 to the right.
Ref<Label> CommonUserInfoPage::addLine(const QString& icon, QPointF place) {
    const auto picture = add<Image>(icon);
    picture->setTouchable(false);
    picture->centerAt(layoutScale(place + QPointF(TEXT_INDENT / 2 - 4, LINE_HEIGHT / 2)));
    const auto line = add<Label>(QString(), textStyles().smallLightTextFormat);
    line->setTouchable(false);
    line->setPosition(layoutScale(place.x() + TEXT_INDENT, place.y()));
    line->setHeight(layoutScale(LINE_HEIGHT));
    line->setVerticalAlign(Align::Center);
    return line;
}

void CommonUserInfoPage::addButtons() {
    _friendButton = add<DynamicHitAreaButton>(CardSkins::FRIEND_UP, CardSkins::FRIEND_DOWN);
    _friendButton->setLabelFormat(textStyles().tinyLightTextFormat);
    _friendButton->setGap(layoutScale(FRIEND_ICON_GAP));
    fitTo(*_friendButton, layoutScale(FRIEND_BUTTON));

    _followButton = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                              Skins::disabledScale9Textures);
    _followButton->setName("follow");
    fitTo(*_followButton, layoutScale(FOLLOW_BUTTON));
    // The box and both labels lie over the follow button. They take no touches, so a tap on them
    // still reaches the button.
    _statusBox = add<NineSliceImage>("friend_page_friend_statue_background", STATUS_GRID);
    _statusBox->setTouchable(false);
    _status = add<Label>(QString(), textStyles().friendStatueTextFmt);
    _status->setTouchable(false);
    _followLabel = add<Label>(Localization::getText("FRIEND.TRACK_BUTTON"), textStyles().friendStatueTextFmt);
    _followLabel->setTouchable(false);
}

// Runs on every opening, so the alpha is set back and an earlier fade stopped before the new one
// starts. The name stays hidden until the fade's end brings it back.
void CommonUserInfoPage::addToStageHandler() {
    FramedPopUp::addToStageHandler();
    _nick->setVisible(false);
    killTweensOf(this);
    setAlpha(FIRST_ALPHA);
    tween(this, FADE).alpha(1).then({this, [this] { _nick->setVisible(true); }});

    if (_asksForRank)
        context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_RANKING, uid());
    _friendButton->triggered.add({this, &CommonUserInfoPage::onFriendButton});
    _followButton->triggered.add({this, &CommonUserInfoPage::follow});
    model().watchData(ModelKeys::ROOM_USER_RANKING_DATA, {this, &CommonUserInfoPage::showRank}, false);
}

// Undoes the registrations of addToStageHandler one for one, as the card is reused and makes them
// again at the next opening.
void CommonUserInfoPage::removeFromStageHandler() {
    FramedPopUp::removeFromStageHandler();
    killTweensOf(this);
    _friendButton->triggered.remove({this, &CommonUserInfoPage::onFriendButton});
    _followButton->triggered.remove({this, &CommonUserInfoPage::follow});
    model().clearWatcher(ModelKeys::ROOM_USER_RANKING_DATA, {this, &CommonUserInfoPage::showRank});
}

void CommonUserInfoPage::onPlayer(int uid, const QString& reply) {
    Value player = Value::parse(reply);
    if (!player.isObject())
        return;
    player.set("uid", uid);
    // Must be worked out before _player is replaced, after which uid() would already give the new
    // player.
    const bool isAnotherPlayer = uid != this->uid();
    _player = std::move(player);
    if (!isOpen())
        open();
    validate();
    if (isAnotherPlayer) {
        // Whatever the last player's answers left behind must not pass for this one's.
        _rank->setText(unrankedText());
        _status->setText({});
        _portrait->forgetVip();
    }
    showPlayer();
}

void CommonUserInfoPage::showPlayer() {
    _nick->setText(_player["nick"].toString());
    _chips->setText(Formatter::formatChips(_player["money"].toLong()));
    _level->setText(Localization::getText("ROOM.USERINFO_LEVEL", _player["level"].toInt()));
    _score->setText(Localization::getText("COMMON.USER_SCORE", _player["score"].toLong()));
    _winRate->setText(Localization::getText("ROOM.USERINFO_WINRATE", winRate(_player)));
    _uid->setText(QString("UID:%1").arg(uid()));

    _portrait->showPlayer(uid(), _player["sex"].toString(), _player["img"].toString());
    _portrait->showVip(_player["vip"].toInt());

    // isFriend also decides what onFriendButton does, so the caption, the icon and the action
    // change together.
    _friendButton->setLabel(Localization::getText(isFriend() ? "ROOM.PRESENT_GIFT" : "ROOM.ADD_FRIEND"));
    _friendButton->setIcon(isFriend() ? "user-info-send-gift-btn-icon" : "user-info-add-friend-btn-icon");
    _followButton->setEnabled(hasTable());
    showWhereabouts();
}

// A status without text keeps the label's last text, for example for a cash table with an unknown
// "fld". After a change of player onPlayer has emptied the label, so then the box stays hidden.
// The layout comes last because it depends on the box's visibility.
void CommonUserInfoPage::showWhereabouts() {
    const Whereabouts status = whereabouts(_player);
    if (status.text)
        _status->setText(*status.text);
    const bool isShown = status.isShown && !_status->text().isEmpty();
    _statusBox->setVisible(isShown);
    _status->setVisible(isShown);
    layOutFollowButton();
}

void CommonUserInfoPage::layOutFollowButton() {
    const QRectF button = layoutScale(FOLLOW_BUTTON);
    if (!_statusBox->isVisible()) {
        placeIn(*_followLabel, button);
        return;
    }
    const double padding = layoutScale(STATUS_PADDING);
    const double gap = layoutScale(STATUS_GAP);
    // The box grows with its text until only the follow label and three gaps remain. At scale 1
    // with a label 100 wide, the limit is 362 - 100 - 30 = 232: a text of 150 gets a box of 174,
    // one of 300 gets 232.
    const double boxWidth =
        std::min(_status->width() + 2 * padding, button.width() - _followLabel->width() - 3 * gap);
    const QRectF box{button.left() + gap, button.top() + layoutScale(STATUS_INSET), boxWidth,
                     button.height() - 2 * layoutScale(STATUS_INSET)};
    fitTo(*_statusBox, box);
    _status->setMaxWidth(box.width() - padding);
    placeIn(*_status, box);
    // The label gets the strip between the box and the button's right edge; with the box at its
    // limit of 232 that is 362 - 10 - 232 = 120, the label's 100 and two gaps.
    placeIn(*_followLabel, QRectF(box.right(), button.top(), button.right() - box.right(), button.height()));
}

// Place 10000 is still shown exactly, and 10001 becomes ">10000". A null ranking leaves the text
// as it is.
void CommonUserInfoPage::showRank(const Ref<PlayerRanking>& ranking) {
    if (!ranking)
        return;
    const int place = ranking->rankMoney;
    _rank->setText(place > LAST_EXACT_RANK ? unrankedText() : rankText(QString::number(place)));
}

bool CommonUserInfoPage::hasTable() const {
    return isSet(_player["tid"]) && isSet(_player["ip"]) && isSet(_player["port"]);
}

void CommonUserInfoPage::onFriendButton() {
    if (isFriend()) {
        context().dispatchEventWith(
            CommandEventNames::OPEN_GIFT_POPUP,
            {.isInRoom = false, .uid = uid(), .userNick = _player["nick"].toString(), .tabId = 0});
    } else {
        context().dispatchEventWith(CommandEventNames::ROOM_REQUEST_ADD_FRIEND, uid());
    }
    hide();
}

void CommonUserInfoPage::follow() {
    if (!hasTable()) {
        Utils::showTopTipById("HALL.TOURNAMENT_TRACK_ERROR");
        return hide();
    }
    // The address is copied out of the reply first, so that the steps after removeAllPopup need
    // nothing from this card.
    const RoomInfo table{
        .tid = _player["tid"].toInt(), .ip = _player["ip"].toString(), .port = _player["port"].toInt()};
    UIControl::instance().removeAllPopup();
    context().dispatchEventWith(CommandEventNames::HIDE_RANKING_POP_UP);
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, FRAMES_BEFORE_TABLE);
    context().dispatchEventWith(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        {.playNow = false, .enterFrom = RequestLoginData::MAIN_PAGE, .roomInfo = table});
}

} // namespace cardora

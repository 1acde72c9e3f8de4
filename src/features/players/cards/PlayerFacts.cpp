/*
 * Builds the labels once in the constructor and refills them for whichever player is shown. The
 * other lines come straight from the table's data, but the rank takes a detour: showPlayer sends a
 * command, and the answer arrives later through the ranking data in the model, where showRank
 * picks it up.
 */
#include "features/players/cards/PlayerFacts.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/PlayerRanking.h"
#include "domain/room/TableUserData.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/ExpUtil.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double LINE_HEIGHT = 32;
constexpr double TEXT_INDENT = 40;
constexpr QRgb CHIPS_COLOR = 0xFFD965;
constexpr int LAST_EXACT_RANK = 10000;

constexpr double FIRST_ALPHA = 0.5;
constexpr auto FADE = 0.3s;

// 10000 is still shown as a number; 10001 and above become ">10000".
QString rankText(int rank) {
    const QString place =
        rank > LAST_EXACT_RANK ? QString(">%1").arg(LAST_EXACT_RANK) : QString::number(rank);
    return Localization::getText("ROOM.USERINFO_RANKING", place);
}

// Adding in double keeps large counts from overflowing. One win and two losses give 33; without
// hands the result is 0, as there is nothing to divide by.
int winPercent(const TableUserData& player) {
    const double hands = double(player.winRound) + player.loseRound;
    return hands > 0 ? qRound(100.0 * player.winRound / hands) : 0;
}

} // namespace

PlayerFacts::PlayerFacts(const Places& places)
    : _name(add<Label>()), _chips(addLine("icon_chip", places.chips)),
      _level(addLine("icon_level", places.level)),
      _winRate(addLine("user-info-win-rate-icon", places.winRate)),
      _rank(addLine("user-info-rank-icon", places.rank)) {
    setTouchable(false);
    textStyles().tryUseTextField(*_name, textStyles().middleLightTextFormat.aligned(places.nameAlign));
    _name->setVerticalAlign(Align::Center);
    fitTo(*_name, layoutScale(places.name));
    _chips->setColor(CHIPS_COLOR);
    // One past the last exact rank, so the line reads ">10000" until an answer comes.
    _rank->setText(rankText(LAST_EXACT_RANK + 1));
    model().watchData(ModelKeys::ROOM_USER_RANKING_DATA, {this, &PlayerFacts::showRank}, false);
}

// The place is relative to this sprite, and the returned label is left for the caller to fill.
Ref<Label> PlayerFacts::addLine(const QString& icon, QPointF place) {
    add<Image>(icon)->setPosition(layoutScale(place));
    const auto line = add<Label>(QString(), textStyles().smallLightTextFormat);
    line->setPosition(layoutScale(place.x() + TEXT_INDENT, place.y()));
    line->setHeight(layoutScale(LINE_HEIGHT));
    line->setVerticalAlign(Align::Center);
    return line;
}

void PlayerFacts::showPlayer(const TableUserData& player) {
    _name->setText(player.name);
    _chips->setText(Formatter::formatChips(player.totalChips));
    _level->setText(
        Localization::getText("ROOM.USERINFO_LEVEL", ExpUtil::instance().getLevelByExp(player.exp)));
    _winRate->setText(Localization::getText("ROOM.USERINFO_WINRATE", winPercent(player)));
    if (userData())
        context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_RANKING, player.uid);
}

void PlayerFacts::clearRank() {
    _rank->setText(Localization::getText("ROOM.USERINFO_RANKING", ""));
}

// The watch is set in the constructor and outlasts a single showing, so answers that come while
// the card is off stage are dropped here.
void PlayerFacts::showRank(const Ref<PlayerRanking>& ranking) {
    if (ranking && isOnStage())
        _rank->setText(rankText(ranking->rankMoney));
}

// Fades the whole card, not this sprite alone. An earlier fade is stopped first, so that two do
// not run on one card.
void PlayerFacts::fadeIn(DisplayObject& card) {
    _name->setVisible(false);
    killTweensOf(&card);
    card.setAlpha(FIRST_ALPHA);
    tween(&card, FADE).alpha(1).then({this, [this] { _name->setVisible(true); }});
}

} // namespace cardora

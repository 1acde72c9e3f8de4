/*
 * Builds the table picture with its dealer and two lines of text on the cloth, one for the stakes
 * and one for help. Two separate switches govern the lines: showRoomInfo and hideRoomInfo set
 * their visibility, while setBoardDealt sets their alpha. A line is therefore seen when it has
 * been turned on and no board lies over it.
 */
#include "features/table/frame/GameTableSprite.h"

#include "domain/room/LoginSuccData.h"
#include "features/table/flow/MatchState.h"
#include "features/table/frame/TableDealer.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/PokerTable.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double SHADOW_Y = 100;
constexpr double LINE_WIDTH = 680;
constexpr double INFO_Y = 140;
constexpr double INFO_SIZE = 22;
constexpr Color INFO_COLOR = 0x3D995E;
constexpr double HELP_MIDDLE = 266;

// Normal rooms name the table's number, matches the ranking once there is one. A room of another
// type gets an empty text.
QString roomInfoText(const LoginSuccData& table, int tableId, const QString& ranking) {
    const QString smallBlind = Formatter::formatBigNumber(table.smallBlind);
    // The big blind is derived, not read from the record: a small blind of 50 gives 100.
    const QString bigBlind = Formatter::formatBigNumber(2.0 * double(table.smallBlind));
    if (table.roomType == LoginSuccData::ROOM_TYPE_NORMAL)
        return Localization::getText("ROOM.ROOM_INFO", tableId, smallBlind, bigBlind);
    // A match that has not begun has placed nobody yet.
    if (LoginSuccData::isMatch(table.roomType) && ranking == MatchState::UNRANKED)
        return Localization::getText("ROOM.ROOM_INFO_MATCH_UNRANKED", smallBlind, bigBlind);
    if (LoginSuccData::isMatch(table.roomType))
        return Localization::getText("ROOM.ROOM_INFO_MATCH", smallBlind, bigBlind, ranking);
    return {};
}

} // namespace

GameTableSprite::GameTableSprite() {
    // Added ahead of the table so that it lies beneath it.
    const auto shadow = add<Image>("room-table-shadow");
    const auto table = add<PokerTable>();
    // Stored before the dealer and the lines are made, as both are laid out by this width.
    _tableWidth = table->width();
    shadow->setPosition((_tableWidth - shadow->width()) / 2, layoutScale(SHADOW_Y));
    shadow->setTouchable(false);
    table->setTouchable(false);
    // Centred by the table's own width, so the shadow's size has no say in it.
    setX(layoutCenter(0, stageWidth(), _tableWidth));

    _dealerImage = add<TableDealer>(_tableWidth);

    _roomInfoLabel = addLine();
    _roomInfoLabel->setY(layoutScale(INFO_Y));
    const auto format =
        TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(INFO_SIZE), INFO_COLOR, TextAlign::Center);
    textStyles().tryUseBitmapFont(*_roomInfoLabel, format);

    _roomInfoTips = addLine();
    _roomInfoTips->setFormat(textStyles().roomInfoTf);
    _roomInfoTips->setWordWrap(true);
}

// Lines start hidden and let touches through. Needs _tableWidth to be set, or the line would be
// centred on a table of no width.
Ref<Label> GameTableSprite::addLine() {
    auto line = add<Label>();
    line->setWidth(layoutScale(LINE_WIDTH));
    line->setX(layoutCenter(0, _tableWidth, layoutScale(LINE_WIDTH)));
    line->setTouchable(false);
    line->setVisible(false);
    return line;
}

void GameTableSprite::showRoomInfo(const LoginSuccData& table, int tableId, const QString& ranking) {
    _roomInfoLabel->setText(roomInfoText(table, tableId, ranking));
    _roomInfoLabel->setVisible(true);
    // This turns the help on but not off; hideRoomInfo has to be called before the sprite serves a
    // table that should have none.
    if (table.tableLevel == LoginSuccData::ROOM_LEVEL_NEWER && !LoginSuccData::isMatch(table.roomType))
        showHelp();
}

void GameTableSprite::showHelp() {
    _roomInfoTips->setText(
        Localization::getXml("SETTING.HELP_CONTENT").child("page").child("caption").text());
    _roomInfoTips->setY(layoutScale(HELP_MIDDLE) - _roomInfoTips->height() / 2);
    _roomInfoTips->setVisible(true);
}

void GameTableSprite::setBoardDealt(bool isDealt) {
    // Alpha is used and not visibility, so that clearing the board does not bring up a line that
    // was never turned on.
    _roomInfoLabel->setAlpha(isDealt ? 0 : 1);
    _roomInfoTips->setAlpha(isDealt ? 0 : 1);
}

void GameTableSprite::hideRoomInfo() {
    _roomInfoLabel->setVisible(false);
    _roomInfoTips->setVisible(false);
}

} // namespace cardora

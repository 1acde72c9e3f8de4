#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class TableDealer;
struct LoginSuccData;

/// The table itself: its shadow, its dealer, and the lines that are printed on its cloth.
class GameTableSprite : public Sprite {
public:
    GameTableSprite();

    [[nodiscard]] TableDealer& dealer() const { return *_dealerImage; }

    /// The stakes, with the table's number or the player's ranking in a match; for newcomers, some help too.
    void showRoomInfo(const LoginSuccData& table, int tableId, const QString& ranking);
    void hideRoomInfo();
    /// The stakes are printed where the board lies, and would show between its cards; the newcomers' help
    /// line below them, under the board's hand name.
    void setBoardDealt(bool isDealt);

private:
    [[nodiscard]] Ref<Label> addLine();
    void showHelp();

    double _tableWidth = 0;
    Ref<TableDealer> _dealerImage;
    Ref<Label> _roomInfoLabel;
    Ref<Label> _roomInfoTips;
};

} // namespace cardora

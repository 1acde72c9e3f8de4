#pragma once

#include "features/tabletop/controls/TableControls.h"

namespace cardora {

class Button;
class CalculatorPanel;
class ChatButtonPanel;
class GameRoomScreen;
class GameTableSprite;
class LabelLoading;
class Sprite;
class TableMiniGames;
class TopBar;

/// All that the table's screen shows, stacked from the wallpaper up to the loading overlay. It is built with
/// the screen, once for each login.
struct TableFrame {
    explicit TableFrame(GameRoomScreen& screen);

    /// At the end of a hand, and when the table is left.
    static void refreshLayers();
    static void cleanUpLayers();

    /// Hides what the tutorial has no use for, and what needs a logged-in player.
    void showAvailableControls() const;

    Ref<DisplayObject> gameBackground;
    Ref<TopBar> topBar;
    Ref<GameTableSprite> gameTableSprite;
    Ref<Button> calculatorButton;
    /// Off the screen while closed.
    Ref<CalculatorPanel> calculatorPanel;
    Ref<ChatButtonPanel> chatBar;
    Ref<LabelLoading> roomLoading;
    Ref<TableMiniGames> miniGames;
    TableControls controls;

private:
    void addRoom(Sprite& screen);
    void addCalculatorButton(Sprite& screen);
    void addChatBar(Sprite& screen);
    void addLayers(Sprite& screen);
    void addActionBar(GameRoomScreen& screen);
};

} // namespace cardora

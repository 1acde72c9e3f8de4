#pragma once

#include "platform/core/Callback.h"

namespace cardora {

class GameRoomScreen;
class QuickSettingPanel;
class TableExit;
class TopBar;

/// Answers the return and the stand-up button. A player who has something to lose by them is asked first.
class LeaveQuestions : public Owner {
public:
    LeaveQuestions(GameRoomScreen& screen, TableExit& exit, TopBar& topBar);

    /// Closes the pop-up on top, or else drops the quick settings down. The back key does the same.
    void returnButtonTriggeredHandler();

private:
    void askToLeave();
    void askOwnerToLeave();
    void standUpButtonTriggeredHandler();
    void confirmStandUp() const;
    [[nodiscard]] bool isPlayingAMatch() const;

    GameRoomScreen& _screen;
    TableExit& _exit;
    TopBar& _topBar;
    Ref<QuickSettingPanel> _quickSettingPanel;
};

} // namespace cardora

#pragma once

#include "features/lobby/LogoutRequest.h"
#include "features/lobby/MainPageScenery.h"
#include "platform/widgets/Screen.h"

#include <optional>

namespace cardora {

class DropDownPage;
class GameButtonGroup;
class Image;
class ToolsButtonGroup;
class UserDetailsPage;
class UserRanking;

/// The lobby, shown after each login: it lays out the buttons, the user bar, the ranking strip and the
/// banner, and sees the player off to the halls and tables and back.
class MainPageScreen : public Screen {
public:
    /// The entrance, which runs at the first arrival.
    void playButton();
    void onBackKey() override;
    void onMenuKey() override;
    [[nodiscard]] std::vector<ShownPicture> picturesOnArrival() override;

protected:
    void initialize() override;

private:
    void addRankingStrip();
    void addToolBar();
    void addUserBar();
    void addBanner();
    void listenForComingsAndGoings();

    void onTransitionStarted();
    void onTransitionCompleted();
    void startDecorations();
    void stopDecorations();

    void onLoggedIn();
    void onReturnFromTable();
    void onLogoutRequested(LogoutSource source);

    void onTouch(const Touch& touch);
    void onRankingTouch(const Touch& touch);
    void onPhotoToggled(bool isSelected);
    void toggleDropDown(DropDownPage& page, DropDownPage& other, double centerX);
    void hideDropDowns();
    void hidePages();

    /// Made before the page is, so that its pictures can be decoded while the login hands over.
    [[nodiscard]] const MainPageScenery::Room& room();

    std::optional<MainPageScenery::Room> _room;
    Ref<MainPageScenery> _scenery;
    Ref<Image> _logo;
    Ref<UserRanking> _ranking;
    Ref<ToolsButtonGroup> _toolBar;
    Ref<GameButtonGroup> _gameButtons;
    Ref<DropDownPage> _gameList;
    Ref<DropDownPage> _buttonList;
    Ref<UserDetailsPage> _userDetails;
    bool _hasMadeEntrance = false;
};

} // namespace cardora

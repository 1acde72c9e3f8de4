#include "features/lobby/LoginOutPopUp.h"
#include "features/lobby/dropdowns/BtnListPopUpPage.h"
#include "features/lobby/dropdowns/GameListPopUpPage.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/store/popup/StorePopUp.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "tests/support/TableJourney.h"

#include <functional>

namespace cardora {

namespace {

/// What one press of the back key closes, layer by layer, and what the screen itself opens once nothing is
/// left over it.
struct Layers {
    const char* name;
    std::function<void()> open;
    /// From the top down.
    std::vector<Query> shown;
    Query screensOwn;
};

class BackKey : public TableJourney {
protected:
    void tapAndSettle(const Query& query) {
        tap(query);
        advance(0.5s);
    }

    /// Each press takes the top layer alone; the press after the last opens the screen's own question,
    /// which the next press closes again.
    void closeOneByOne(const Layers& layers) {
        layers.open();
        for (std::size_t top = 0; top < layers.shown.size(); ++top) {
            for (std::size_t below = top; below < layers.shown.size(); ++below)
                ASSERT_TRUE(sees(layers.shown[below])) << layers.name << ", layer " << below;
            pressBack();
            advance(0.5s);
            EXPECT_FALSE(sees(layers.shown[top])) << layers.name << ", layer " << top;
            EXPECT_FALSE(sees(layers.screensOwn)) << layers.name << ": two layers in one press";
        }
        pressBack();
        waitFor(layers.screensOwn);
        pressBack();
        advance(0.5s);
        EXPECT_FALSE(sees(layers.screensOwn)) << layers.name;
    }
};

} // namespace

TEST_F(BackKey, OnTheMainPageClosesTheTopThingAndOnlyThat) {
    enterLobby();
    advance(2s);
    const Query details = ofType<UserDetailsPage>();
    const Query logout = ofType<LoginOutPopUp>();
    const Layers cases[] = {
        {"the details", [&] { tapAndSettle(picture("main_user_image_cover")); }, {details}, logout},
        {"the bank over the details",
         [&] {
             tapAndSettle(picture("main_user_image_cover"));
             tapAndSettle(textOf("LOGIN.USER_INFO_PAGE_BANK_BTN_LABEL"));
         },
         {ofType<newCashPopup>(), details},
         logout},
        {"the games",
         [&] { tapAndSettle(picture("main_game_btn_icon")); },
         {ofType<GameListPopUpPage>()},
         logout},
        {"the buttons",
         [&] { tapAndSettle(picture("main_btnList_btn_icon")); },
         {ofType<BtnListPopUpPage>()},
         logout},
    };
    for (const Layers& layers : cases)
        closeOneByOne(layers);

    // Nothing is left in the way of the next tap.
    tapAndSettle(picture("main_user_image_cover"));
    pressBack();
    advance(0.5s);
    tap(picture("main_shop_btn_icon"));
    waitFor(ofType<StorePopUp>());
    shot("ui/back-key-then-store");
}

TEST_F(BackKey, AtATableClosesTheTaskListBeforeTheMenuOpens) {
    sitAt();
    advance(5s);
    closeOneByOne({"the tasks",
                   [&] { tapAndSettle(picture("room-head-icon-task")); },
                   {ofType<RoomTaskPopUp>()},
                   ofType<QuickSettingPanel>()});
}

} // namespace cardora

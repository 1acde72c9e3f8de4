#include "devserver/world/Account.h"
#include "domain/CommandEventNames.h"
#include "domain/store/StoreRequest.h"
#include "features/store/popup/StorePopUp.h"
#include "features/tabletop/seats/view/ExpSprite.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

/// A hand won is worth 4 experience, and twice that while a double-experience card is in use.
constexpr int WON = 4;

class DoubleExperience : public TableJourney {
protected:
    /// The experience that rises beside the player's seat after a hand that the player wins.
    void expectToWinAndSee(int experience) {
        callDown();
        waitFor(text(QString::asprintf("%+d", experience)).within(ofType<ExpSprite>()), 10s);
    }

    void useTheCardFromTheStore() {
        context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                    StoreRequest{.page = StoreRequest::OWNER_PROPS_PAGE});
        waitFor(textOf("STORE.DOUBLE_EXP_PROP_NAME"));
        advance(500ms);
        tap(textOf("STORE.DOUBLE_EXP_PROP_NAME"));
        waitFor(textOf("ROOM.PROP_REMAIN", 4, Localization::getText("ROOM.HOUR")));
        shot("table/double-experience-card-in-use");
        tap(named("close").within(ofType<StorePopUp>()));
        waitForNo(ofType<StorePopUp>());
    }
};

} // namespace

// The card's hours are the servers', and the hand's experience that the table shows is the one added.
TEST_F(DoubleExperience, ACardInUseDoublesTheExperienceThatRisesBesideTheSeat) {
    server.hold({.props = {{devserver::Prop::DOUBLE_EXPERIENCE, 1}}});
    sitAt({.opponents = {{.seat = 2, .moves = {Move::fold(), Move::fold()}}},
           .deals = {{.player = "As Ac", .seats = {{2, "7h 2d"}}},
                     {.player = "Ks Kc", .seats = {{2, "7c 2s"}}}}});
    const int before = server.player().experience;
    expectToWinAndSee(WON);
    EXPECT_EQ(server.player().experience, before + WON);

    useTheCardFromTheStore();
    expectToWinAndSee(2 * WON);
    shot("table/double-experience-risen");
    EXPECT_EQ(server.player().experience, before + 3 * WON);
}

} // namespace cardora

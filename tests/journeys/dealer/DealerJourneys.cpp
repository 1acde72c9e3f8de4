/*
 * Plays through what a player can do with the table's dealer: tip it, throw a prop at it, or
 * choose another one in a carousel. The fixture goes in the way a player does, from the dealer to
 * its panel and from there to the choice. The tests then compare what the stage shows with what
 * the local server holds or has journalled. Special answers and balances are staged on the server
 * before the tap that is to meet them.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/store/StoreRequest.h"
#include "features/chat/ChatBubble.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/dealer/DealerImageChoice.h"
#include "features/dealer/DealerSelector.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"
#include "ui/hub/KeptPopUp.h"
#include "ui/sharing/ShareButton.h"

namespace cardora {

namespace {

using devserver::Link;
namespace RoomRequest = devserver::RoomRequest;

constexpr char CHOICE[] = "changeDeinger/signChange";
constexpr char THROW[] = "user/useUserFun";

class Dealer : public TableJourney {
protected:
    void openPanel() {
        // A panel still on its way out would also match the query for the controls, so the earlier
        // one has to be gone before the dealer is tapped again.
        waitForNo(ofType<DealerButtonGroup>());
        tap(ofType<TableDealer>());
        advance(700ms);
    }

    // Opens a panel of its own for each tap, so call it with none open: one left standing would
    // hold up the wait in openPanel.
    void tapInPanel(const Query& control) {
        openPanel();
        tap(control.within(ofType<DealerButtonGroup>()));
    }

    void openChoice() {
        tapInPanel(textOf("ROOM.CHANGE_DEALER"));
        advance(700ms);
    }

    void tapAndSettle(const Query& control) {
        tap(control.within(ofType<DealerImageChoice>()));
        advance(1s);
    }

    /// The name that the description begins with.
    [[nodiscard]] QString describedDealer() const {
        // Takes the first text that contains ": " and cuts it at the first colon, so "Name: a few
        // words" gives "Name". With no such text the result is an empty string, which simply fails
        // the comparison in expectCentered.
        return textsIn(ofType<DealerImageChoice>()).filter(": ").value(0).section(':', 0, 0);
    }

    /// Of the carousel.
    [[nodiscard]] QPointF middle() const {
        // The clip rectangle is the window that the dealers slide behind, so its center in stage
        // coordinates is where the chosen one has to stand, however far the strip has moved.
        const auto carousel = find<DealerSelector>();
        return carousel->localToGlobal(carousel->clipRect()->center());
    }

    /// The middle of the confirm button, and of the share button beside it while it shows.
    [[nodiscard]] double buttonsMiddle() const {
        // The label's parent is measured because the text alone is not the button's full extent;
        // |= then stretches the rectangle over both buttons, and the center is that of the pair.
        QRectF row = find(textOf("ROOM.CONFRIM_DEALER_BUTTON"))->parent()->stageBounds();
        if (sees(ofType<ShareButton>()))
            row |= find<ShareButton>()->stageBounds();
        return row.center().x();
    }

    // Three views of one choice have to agree: the name in the description, the name standing
    // within 2 units of the carousel's middle, and a single "checked" mark.
    void expectCentered(const QString& name) {
        EXPECT_EQ(describedDealer(), name);
        EXPECT_NEAR(centerOf(text(name).within(ofType<DealerSelector>())).x(), middle().x(), 2);
        EXPECT_EQ(count(picture("checked")), 1);
    }
};

// The balance after a tip is the servers', with what they credited meanwhile, not the one shown less the tip.
TEST_F(Dealer, TakesATipOrSaysWhyNot) {
    sitAt();
    advance(6s);
    // Credits 70,000 without telling the client, whose shown balance now lags. Had the client just
    // subtracted the tip from it, the balance would end 70,000 below the server's and the last
    // comparison here would fail.
    server.world().changeMoney(server.player(), 70'000, devserver::World::Party::House,
                               devserver::World::Tell::Nobody);
    const qint64 money = server.player().money();
    openPanel();
    shot("dealer/panel");
    doubleTap(textOf("ROOM.SEND_TIPS_TO_DEALER"));
    advance(1s);
    // The control was tapped twice, yet one tip is taken.
    EXPECT_EQ(server.player().money(), money - table().rules.dealerTip());
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));

    server.hold({.chips = 0});
    tapInPanel(textOf("ROOM.SEND_TIPS_TO_DEALER"));
    waitFor(textOf("ROOM.DEALER_NO_MONEY"));
}

// Its thanks name the player for four seconds; a login that ends meanwhile must not leave them on the table
// for the next account.
TEST_F(Dealer, ItsThanksLeaveWithTheTableAndNeverGreetTheNextPlayer) {
    sitAt();
    advance(6s);
    // Read before the account changes, since the field belongs to whoever is logged in.
    const QString nick = userField("nick").toString();
    openPanel();
    doubleTap(textOf("ROOM.SEND_TIPS_TO_DEALER"));
    waitFor(textContaining(nick).within(ofType<ChatBubble>()));

    logInAsAnotherPlayer();
    sitAt();
    advance(1s);
    EXPECT_FALSE(sees(textContaining(nick)));
}

TEST_F(Dealer, IsHitByAPropOnceAndThenOffersTheStore) {
    server.grant({.props = {{devserver::Prop::THROWABLE, 1}}});
    sitAt();
    tapInPanel(picture("hddj-3"));
    // With the panel gone, the picture still on the stage is the thrown prop and not the control
    // that was tapped.
    EXPECT_FALSE(sees(ofType<DealerButtonGroup>()));
    EXPECT_TRUE(sees(picture("hddj-3")));
    advance(5s);
    EXPECT_EQ(server.journal().last(THROW).integer("receiverSeatId"), Seats::DEALER);
    EXPECT_EQ(sounds().count("Tomato"), 1);

    QString storePage;
    context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                               {this, [&storePage](const StoreRequest& store) { storePage = store.page; }});
    // The one granted prop is spent, so this tap ends in the offer to buy more, and the journal
    // stays at a single throw.
    tapInPanel(picture("hddj-3"));
    answer("ROOM.NOT_ENOUGH_HDDJ", "COMMON.BUY");
    EXPECT_EQ(storePage, StoreRequest::PROPS_PAGE);
    EXPECT_EQ(server.journal().count(THROW), 1);
}

TEST_F(Dealer, ThePanelScrollsWithoutThrowingAndClosesAtATouchOutside) {
    sitAt();
    openPanel();
    // The drag begins on a prop, so a release taken for a tap would show up as a throw in the
    // journal.
    drag(centerOf(picture("hddj-3")), centerOf(picture("hddj-7")));
    advance(1s);
    EXPECT_TRUE(sees(ofType<DealerButtonGroup>()));
    EXPECT_EQ(server.journal().count(THROW), 0);

    tapAt(at(100, 400));
    waitForNo(ofType<DealerButtonGroup>(), 1s);
}

TEST_F(Dealer, TheBackKeyClosesThePanelBeforeItOpensTheMenu) {
    sitAt();
    openPanel();
    pressBack();
    waitForNo(ofType<DealerButtonGroup>(), 1s);
    EXPECT_FALSE(sees(ofType<QuickSettingPanel>()));

    pressBack();
    advance(400ms);
    EXPECT_TRUE(sees(ofType<QuickSettingPanel>()));
}

TEST_F(Dealer, AsksASpectatorToSitDown) {
    watch();
    // Each control is paired with the tip that turns a spectator away.
    const std::pair<Query, const char*> refusals[] = {
        {textOf("ROOM.SEND_TIPS_TO_DEALER"), "ROOM.SIT_DOWN_SEND_CHIPS"},
        {textOf("ROOM.CHANGE_DEALER"), "ROOM.SIT_DOWN_CHANGE_DEALER"},
        {picture("hddj-7"), "ROOM.SIT_DOWN_PLAY_HDDJ"},
    };
    for (const auto& [control, tip] : refusals) {
        tapInPanel(control);
        waitFor(textOf(tip));
        // Each tip has to leave before the next control is tried, so that every refusal is seen on
        // its own.
        waitForNo(textOf(tip));
    }
    // The refusals come from the client itself: neither request reached the server.
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::TIP_DEALER), 0);
    EXPECT_EQ(server.journal().count(THROW), 0);
}

TEST_F(Dealer, InTheTutorialTipsAndPropsAreOnlyShown) {
    sitAt();
    const TutoriaUIStatusData lesson{.isStart = true, .isShowDealer = true, .isListenerOfDealerClick = true};
    // The lesson goes into the model before the panel opens. The prop then flies and sounds as
    // usual, although none was granted, while the server hears of neither tip nor throw.
    model().setData(ModelKeys::USER_IN_TUTOTIA, make<TutoriaUIStatusData>(lesson));
    tapInPanel(textOf("ROOM.SEND_TIPS_TO_DEALER"));
    tapInPanel(picture("hddj-3"));
    advance(3s);
    EXPECT_EQ(sounds().count("Tomato"), 1);
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::TIP_DEALER), 0);
    EXPECT_EQ(server.journal().count(THROW), 0);
}

TEST_F(Dealer, AnotherIsChosenAfterARefusal) {
    sitAt();
    openChoice();
    expectCentered("Thanh Trúc");
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, true);
    frames(1);
    // The same middle is expected with the share button and without it, so the confirm button has
    // to move when its neighbour comes or goes.
    EXPECT_NEAR(buttonsMiddle(), stageWidth() / 2, 1);
    EXPECT_EQ(find<ShareButton>()->width(), find(textOf("ROOM.CONFRIM_DEALER_BUTTON"))->parent()->width());
    shot("dealer/choice-share");
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, false);
    frames(1);
    EXPECT_NEAR(buttonsMiddle(), stageWidth() / 2, 1);
    shot("dealer/choice");
    tapAndSettle(picture("next-Up"));
    expectCentered("Kim Ngân");

    // Refuses the first confirmation only. The choice has to stay open after it, or the second tap
    // would find no button.
    server.on(CHOICE).reply("-1").once();
    tapAndSettle(textOf("ROOM.CONFRIM_DEALER_BUTTON"));
    tapAndSettle(textOf("ROOM.CONFRIM_DEALER_BUTTON"));
    EXPECT_EQ(server.player().dealerId, 23);
    EXPECT_EQ(find<TableDealer>()->shownPicture(), "room-dealer-1001");
    EXPECT_FALSE(sees(ofType<DealerImageChoice>()));

    waitForNo(textOf("COMMON.BAD_NETWORK"));
    openChoice();
    // Confirms the dealer already in place: the choice closes without a request, so the count
    // stays at two, the refused one and the accepted one.
    tapAndSettle(textOf("ROOM.CONFRIM_DEALER_BUTTON"));
    EXPECT_FALSE(sees(ofType<DealerImageChoice>()));
    EXPECT_EQ(server.journal().count(CHOICE), 2);
}

TEST_F(Dealer, TheCarouselAlwaysComesToRestOnOne) {
    sitAt();
    openChoice();
    tapAndSettle(text("Khánh Vy"));
    expectCentered("Khánh Vy");

    // Dragging 160 to the left moves on by one dealer, and the carousel snaps to it.
    drag(middle(), middle() - at(160, 0));
    advance(2s);
    expectCentered("Thanh Trúc");

    flick(middle() + at(260, 0), middle() - at(140, 0));
    advance(100ms);
    // Touches the carousel while it still glides from the flick. Where it stops is left open; it
    // must have left its start and must rest with the described dealer in the middle.
    tapAt(middle());
    advance(2s);
    EXPECT_NE(describedDealer(), "Thanh Trúc");
    expectCentered(describedDealer());
}

TEST_F(Dealer, LosingTheTableTurnsTheCarouselAndItsLabelsBack) {
    sitAt();
    openChoice();
    tapAndSettle(picture("previous-Up"));
    tapAndSettle(named("close"));
    // Closing without confirming keeps the carousel where it was turned, so reopening shows the
    // browsed dealer.
    openChoice();
    expectCentered("Khánh Vy");

    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
    EXPECT_FALSE(sees(ofType<DealerImageChoice>()));
    waitForScreen(ScreenNames::MAIN_PAGE);
    // Shown directly, as there is no table left to open it from. The dealer now in the middle is
    // neither the browsed one nor the one that a table opens on in the other tests.
    keptPopUp<DealerImageChoice>()->show();
    advance(500ms);
    expectCentered("Ngọc Lan");
}

TEST_F(Dealer, AShortListOffersOnlyThoseWithAPicture) {
    // Holds for the whole test, as it lacks once(). The first entry has no picture and is dropped;
    // one price is a string and the others are numbers, and the charge of 5 must still be read.
    server.on("changeDeinger/DeingerList").reply(R"([
        {"heguan_id": "999", "heguan_name": "Vô Hình", "heguan_desc": "-", "heguan_price": 0},
        {"heguan_id": "3", "heguan_name": "Mỹ Linh", "heguan_desc": "Điềm tĩnh.", "heguan_price": "5"},
        {"heguan_id": "5", "heguan_name": "Minh Quân", "heguan_desc": "Lịch lãm.", "heguan_price": 0}])");
    sitAt();
    openChoice();
    expectCentered("Mỹ Linh");
    EXPECT_TRUE(sees(textOf("ROOM.DEALER_CHARGE_DESCRIBE", 5)));
    // Two dealers remain: one carries the "checked" mark, the other this one.
    EXPECT_EQ(count(picture("nocheck-point")), 1);
    tapAndSettle(picture("next-Up"));
    expectCentered("Minh Quân");
}

TEST_F(Dealer, CannotBeChangedWithoutTheList) {
    server.on("changeDeinger/DeingerList").reply("0");
    sitAt();
    openChoice();
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(sees(ofType<DealerImageChoice>()));
}

} // namespace

} // namespace cardora

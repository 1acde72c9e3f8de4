#include "devserver/poker/Card.h"
#include "devserver/room/SlotMachine.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/social/OpenGraphStory.h"
#include "features/minigames/slot/BetChip.h"
#include "features/minigames/slot/FlashBar.h"
#include "features/minigames/slot/Handle.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/minigames/slot/SlotPokers.h"
#include "features/table/cards/PokerCard.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/widgets/ToggleButton.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
using devserver::SlotCommand::SPIN;

constexpr Duration SPIN_TIME = 4250ms;

/// At a table whose small blind is 100, with bets of twice the blind up to 1000.
class SlotMachines : public TableJourney {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        server.nextLogin("SLOT_ROOT", Value());
        server.nextLogin("TIGER_MULTIPLE", 2);
        server.nextLogin("TIGER_MAX", 1000);
        context().addEventListener(CommandEventNames::SOCIAL_OG, {this, [this](const OpenGraphStory& story) {
                                                                      stories.append(story.type);
                                                                  }});
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips.append(tip.message); }});
    }

    SlotMachine& sitAtSlotTable(Staging staging = {.rules = {.smallBlind = 100}, .opponents = {}}) {
        sitAt(staging);
        waitUntil([this] { return machine() != nullptr && machine()->x() == stageWidth(); }, "the drawer");
        return *machine();
    }

    [[nodiscard]] Ref<SlotMachine> machine() const {
        // The drawer lies beyond the screen's edge; its tab does not.
        const auto tabs = findAll(picture("slot-side-btn-bg"));
        return tabs.empty() ? nullptr : refTo(dynamic_cast<SlotMachine*>(tabs.back()->parent()->parent()));
    }

    void openDrawer() {
        tap(exactly(refTo(&machine()->sideButton())));
        advance(600ms);
    }

    void forceNext(const char* line) {
        server.world().state.get<devserver::SlotMachine>().forcedLines.push_back(devserver::parseCards(line));
    }

    void pullByDrag() {
        const QPointF knob = machine()->handle().localToGlobal();
        drag(knob + QPointF(0, layoutScale(20)), knob + QPointF(0, layoutScale(140)));
    }

    [[nodiscard]] int spins() { return server.journal().count(Link::Slot, SPIN); }
    [[nodiscard]] qint64 lastStake() {
        auto request = server.journal().last(Link::Slot, SPIN);
        request.i32();
        return request.i64();
    }
    [[nodiscard]] qint64 serverBalance() { return server.world().balance(server.player()); }

    [[nodiscard]] std::vector<double> bets() const {
        std::vector<double> values;
        for (const auto& chip : machine()->betButtons())
            values.push_back(chip->betValue().value_or(-1));
        return values;
    }

    [[nodiscard]] std::vector<Card> shownLine() const {
        std::vector<Card> line;
        for (const auto& card : machine()->pokers().pokerV())
            line.push_back(card->card());
        return line;
    }

    QStringList stories;
    QStringList tips;
};

} // namespace

TEST_F(SlotMachines, ATapOnTheTabOpensTheDrawerAndADragPlaysTheChosenBet) {
    SlotMachine& slot = sitAtSlotTable();
    EXPECT_FALSE(slot.isShowing());
    shot("minigames/slot-closed");
    openDrawer();
    EXPECT_TRUE(slot.isShowing());
    EXPECT_EQ(slot.x(), stageWidth() - layoutScale(SlotMachine::OPEN_WIDTH));
    EXPECT_EQ(bets(), (std::vector<double>{200, 400, 800}));
    EXPECT_TRUE(slot.betButtons()[0]->isLit());
    EXPECT_TRUE(sees(text("800")));
    shot("minigames/slot-open");

    forceNext("9s 9h 9d 4c Kd");
    const qint64 before = serverBalance();
    pullByDrag();
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(lastStake(), 200);
    advance(2s);
    shot("minigames/slot-spinning");
    advance(SPIN_TIME - 2s);
    waitUntil([&] { return !slot.isSpinning(); }, "the reel's stop");
    EXPECT_EQ(shownLine(), (std::vector<Card>{0x409, 0x309, 0x109, 0x204, 0x10D}));
    EXPECT_TRUE(slot.flashBar().running());
    EXPECT_EQ(serverBalance(), before + 200 * 5 - 200);
    EXPECT_EQ(userData()->money(), serverBalance());
    EXPECT_EQ(stories.count("slot"), 1);
    shot("minigames/slot-win");

    forceNext("Js Jh Jd 4c Kd");
    advance(3s);
    pullByDrag();
    advance(SPIN_TIME + 100ms);
    EXPECT_EQ(spins(), 2);
    EXPECT_EQ(stories.count("slot"), 1) << "one post a day";
    EXPECT_EQ(userData()->money(), serverBalance());
}

TEST_F(SlotMachines, ATapOnTheLeverPullsOnceAndAChipChangesTheNextBet) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    tap(exactly(slot.betButtons()[2]));
    EXPECT_TRUE(slot.betButtons()[2]->isLit());
    EXPECT_FALSE(slot.betButtons()[0]->isLit());
    EXPECT_TRUE(sees(textContaining("8M")));

    const QPointF knob = slot.handle().localToGlobal() + QPointF(0, layoutScale(20));
    tapAt(knob);
    EXPECT_EQ(spins(), 0) << "the lever first goes down";
    // A second tap and a drag while the lever goes down are no second spin.
    advance(100ms);
    tapAt(knob);
    drag(knob, knob + QPointF(0, layoutScale(140)));
    advance(400ms);
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(lastStake(), 800);
    EXPECT_FALSE(slot.handle().isTouchable());
    advance(SPIN_TIME);
    EXPECT_FALSE(slot.isSpinning());
    EXPECT_TRUE(slot.handle().isTouchable());
    EXPECT_EQ(spins(), 1);
}

TEST_F(SlotMachines, BetRangesOfTheServerIncludeTheirUpperBoundOnly) {
    server.nextLogin("SLOT_ROOT",
                     server.site().file("slot/test-bets.xml",
                                        "<r><a><sb>50</sb><mb>100</mb><e>11</e><f>22</f><g>33</g></a>"
                                        "<a><sb>100</sb><mb>500</mb><e>44</e><f>55</f><g>66</g></a></r>"));
    sitAtSlotTable();
    EXPECT_EQ(bets(), (std::vector<double>{11, 22, 33}))
        << "100 is the first row's top and the second's floor";
    EXPECT_EQ(machine()->betMoney(), 11);
}

TEST_F(SlotMachines, WithoutBetsTheChipsShowNothingAndIgnoreTaps) {
    server.nextLogin("SLOT_ROOT",
                     server.site().file("slot/other-bets.xml",
                                        "<r><a><sb>5000</sb><mb>9000</mb><e>1</e><f>2</f><g>3</g></a></r>"));
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    EXPECT_EQ(bets(), (std::vector<double>{-1, -1, -1}));
    tap(exactly(slot.betButtons()[1]));
    EXPECT_FALSE(slot.betButtons()[1]->isLit());
    EXPECT_EQ(slot.betMoney(), 10);
    EXPECT_FALSE(sees(textContaining("nan")));
}

} // namespace cardora

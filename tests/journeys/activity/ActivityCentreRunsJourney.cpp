/*
 * Plays long random sequences against the activity centre and checks after each step that its page
 * and its tab bar agree. The steps that open the centre or press its button script the server's
 * answer first, because it has to be in place when the request goes out. The waits differ in
 * length, so an answer can land within its own step, during a later one or after the centre has
 * closed. The generator is seeded from the run's number and the first failure ends the runs, so
 * the printed run and step lead back to the sequence that failed.
 */
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityNewestVO.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/centre/NewestContent.h"
#include "features/activity/centre/NewestTabBar.h"
#include "features/activity/centre/NewestTabBarButton.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto LIST = "act/list";
constexpr auto CLAIM = "act/claim";
constexpr int RUNS = 200;
constexpr int STEPS = 12;

enum class Step { OpenAtTab, OpenWithoutTab, TapTab, Press, Close };
enum class ListReply { Changed, Equal, Failed, Late };

class ActivityCentreRuns : public ActivityJourney {
public:
    Random chance{1};
    // The last list scripted, kept so that Equal can send the very same text again. It is not
    // cleared between runs, so the first Equal of a run may repeat a list from the run before.
    QString lastList;
    int claimsAnswered = 0;

    // Takes the last page found and gives null while the centre is closed, which play() and the
    // page check both have to allow for.
    [[nodiscard]] Ref<ActivityNewestPopupPage> centre() const {
        const auto shown = findAll(ofType<ActivityNewestPopupPage>());
        return shown.empty() ? nullptr : refCast<ActivityNewestPopupPage>(shown.back());
    }

    /// A list of one to four activities, each with a button that asks for its reward.
    QString newList() {
        Value list = Value::array();
        const int count = chance.between(1, 4);
        for (int index = 0; index < count; ++index) {
            // Ids are drawn independently, so two entries may share one. The claim address is the
            // same for each entry, so a press counts under CLAIM whichever activity is showing.
            list.append(
                Value::object({{"actid", chance.between(1, 99)},
                               {"title", QString("Sự kiện %1").arg(chance.between(1, 999))},
                               {"button", 1},
                               {"button_code", 0},
                               {"button_cont", "Nhận"},
                               {"button_url", server.site().address("api.php?mod=act&act=claim&actid=1")}}));
        }
        return list.toJson();
    }

    void answerList() {
        switch (chance.pick(
            std::array{ListReply::Changed, ListReply::Equal, ListReply::Failed, ListReply::Late})) {
        case ListReply::Changed: lastList = newList(); return void(server.on(LIST).reply(lastList).once());
        // Before the first list there is nothing to repeat, so no answer is scripted and the
        // server replies as it normally does.
        case ListReply::Equal:
            if (!lastList.isEmpty())
                server.on(LIST).reply(lastList).once();
            return;
        case ListReply::Failed: return void(server.on(LIST).refuse().once());
        // A second outlasts two of the three waits in open(): after 100ms or 600ms the answer is
        // still on its way, after 1200ms it has had time to arrive.
        case ListReply::Late:
            lastList = newList();
            return void(server.on(LIST).reply(lastList).delay(1s).once());
        }
    }

    // The second draw happens only when the first misses, so about 30% of claims are late, 0.7 ×
    // 0.2 = 14% are refused and the remaining 56% get the reply that names a next target.
    void answerClaim() {
        if (chance.chance(0.3))
            server.on(CLAIM).delay(1500ms).once();
        else if (chance.chance(0.2))
            server.on(CLAIM).refuse().once();
        else
            server.on(CLAIM).reply(R"({"nextTar":"Nhận tiếp","count":1,"target":3})").once();
    }

    void open(std::optional<int> tab) {
        answerList();
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, tab);
        advance(chance.pick(std::array{100ms, 600ms, 1200ms}));
    }

    void play(Step step) {
        const auto page = centre();
        switch (step) {
        case Step::OpenAtTab: return open(chance.between(0, 3));
        case Step::OpenWithoutTab: return open(std::nullopt);
        case Step::TapTab:
            if (page) {
                tapAt(
                    page->tabBar().button(chance.below(NewestTabBar::BUTTON_NUMBER))->stageBounds().center());
                advance(100ms);
            }
            return;
        case Step::Press:
            // The answer's dialog lies over the centre until the player closes it.
            for (int dialogs = 0; dialogs < 3 && sees(ofType<Dialog>()); ++dialogs) {
                tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
                advance(300ms);
            }
            // Looked up after the dialogs are closed, since the label may have changed with the
            // answer. The page can be null or show no button, and then the step does nothing.
            if (const Query button = actionButton(); page && sees(button)) {
                // Both values are read before the tap: afterwards the page would be claiming
                // because of this very press, and the journal would already hold its request.
                const bool wasClaiming = page->content().isClaiming();
                const int sent = server.journal().count(CLAIM);
                answerClaim();
                tap(button);
                frames(2);
                EXPECT_EQ(server.journal().count(CLAIM) - sent, wasClaiming ? 0 : 1)
                    << "one reward request at a time";
                // Both waits are shorter than the 1500ms of a late claim, so a following Press can
                // meet a claim that is still open and must send nothing.
                advance(chance.pick(std::array{50ms, 800ms}));
            }
            return;
        case Step::Close:
            popUpManager().removeAllPopUps();
            advance(400ms);
            return;
        }
    }

    // The lists label the button "Nhận" and the claim's answer carries "Nhận tiếp", so either may
    // be on show. The longer label is tried first.
    [[nodiscard]] Query actionButton() const {
        const Query label = sees(text("Nhận tiếp")) ? text("Nhận tiếp") : text("Nhận");
        return label.within(ofType<NewestContent>());
    }

    /// The page shows the activity of the selected tab, and only while a tab with an activity is selected.
    void expectPageFollowsTheTab(int run, int step) {
        const auto page = centre();
        if (!page)
            return;
        const NewestTabBar& bar = page->tabBar();
        // A negative index means that no tab is selected. It leaves the selected activity null,
        // and the content must then have no parent.
        const int index = bar.selectedIndex();
        const Ref<ActivityNewestVO> selected = index >= 0 ? bar.button(index)->data() : nullptr;
        const bool isShown = page->content().parent() != nullptr;
        EXPECT_EQ(isShown, selected != nullptr) << "run " << run << ", step " << step;
        if (selected) {
            EXPECT_EQ(page->content().data(), selected) << "run " << run << ", step " << step;
            EXPECT_TRUE(bar.button(index)->selected()) << "run " << run << ", step " << step;
        }
        // With no tab selected the index matches none of the buttons, so every one of them is
        // checked to be unselected.
        for (int other = 0; other < NewestTabBar::BUTTON_NUMBER; ++other) {
            if (other != index) {
                EXPECT_FALSE(bar.button(other)->selected()) << "run " << run << ", step " << step;
            }
        }
    }
};

} // namespace

TEST_F(ActivityCentreRuns, ThePageAlwaysShowsTheSelectedTabAndClaimsOneAtATime) {
    logIn();
    for (int run = 0; run < RUNS && !HasFailure(); ++run) {
        // Run 0 uses seed 1, run 41 seed 42. A fresh generator for each run keeps its choices
        // independent of how many numbers the earlier runs drew.
        chance = Random(run + 1);
        for (int step = 0; step < STEPS && !HasFailure(); ++step) {
            // TapTab and Press are listed twice, so each has two chances in seven, and so have the
            // two ways of opening taken together.
            play(chance.pick(std::array{Step::OpenAtTab, Step::OpenWithoutTab, Step::TapTab, Step::TapTab,
                                        Step::Press, Step::Press, Step::Close}));
            expectPageFollowsTheTab(run, step);
        }
        // Two seconds outlast the slowest scripted answers, 1s for a list and 1500ms for a claim,
        // so none of them lands in the next run. Restoring both addresses then drops answers that
        // no request took up.
        popUpManager().removeAllPopUps();
        advance(2s);
        server.restore(LIST);
        server.restore(CLAIM);
    }
    // Guards against runs that pass because nothing happened. Of 200 × 12 = 2400 steps about 685
    // are presses and about 685 are openings, well above the 100 claims and 200 lists asked for
    // here. A run that fails early can miss these counts too.
    EXPECT_GT(server.journal().count(CLAIM), RUNS / 2) << "the runs pressed the button";
    EXPECT_GT(server.journal().count(LIST), RUNS) << "the runs opened the centre";
}

} // namespace cardora

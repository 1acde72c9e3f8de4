/*
 * Drives the help pop-up as a player would and checks which page each tab opens, how questions
 * unfold, where texts and pictures lie and when the feedback history is fetched. The tests send
 * the opening event through the base fixture, let time pass so that the page can settle, and then
 * read the live widgets. The fixture's helpers look widgets up again at each call, so their
 * answers follow the inner tab shown at that moment. Each test starts from its own fixture and has
 * to launch or log in before it opens the pop-up.
 */
#include "domain/CommandEventNames.h"
#include "features/settings/feedback/HelpPopUpFeedBackPage.h"
#include "features/settings/feedback/LoginFeedBackPage.h"
#include "features/settings/help/HelpPopUp.h"
#include "features/settings/help/HelpPopUpCommonProblemPage.h"
#include "features/settings/help/HelpPopUpGameIntroducePage.h"
#include "features/settings/help/HelpPopUpRatingSystemPage.h"
#include "features/settings/help/ProblemListRender.h"
#include "features/settings/help/ShowdownIllustration.h"
#include "features/tabletop/cards/PokerCardTypeImage.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "tests/journeys/settings/HelpJourney.h"

namespace cardora {

namespace {

class Help : public HelpJourney {
protected:
    // The index counts within the localized array of that id, and the tab is found by its wording.
    // The second passes before callers read the page that the tap brings up.
    void openInnerTab(const QString& textId, int index) {
        tap(text(Localization::getArrayText(textId, index)));
        advance(1s);
    }

    /// Every text of the pop-up lies inside its frame; one that scrolls, between its sides.
    void expectTextsInside() {
        const QRectF frame = find(POP_UP)->stageBounds();
        for (const auto& label : findAll(ofType<Label>().within(POP_UP))) {
            const QRectF bounds = label->stageBounds();
            // A scrolled text may rightly stand above or below the visible part, so its height is
            // left out. With a frame from 100 to 500 across, a scrolled label from 120 to 480
            // passes at any height.
            const bool isInside = isScrolled(*label)
                                      ? bounds.left() >= frame.left() && bounds.right() <= frame.right()
                                      : frame.contains(bounds);
            EXPECT_TRUE(isInside) << label->shownText().toStdString();
        }
    }

    // Climbs through the parents up to the root, because a scroller may sit several levels above
    // the label. The object itself is not tested.
    [[nodiscard]] static bool isScrolled(const DisplayObject& object) {
        for (const DisplayObject* above = object.parent(); above; above = above->parent()) {
            if (dynamic_cast<const Scroller*>(above))
                return true;
        }
        return false;
    }

    // Takes the rows in the order of findAll, as row() does, so entry 0 here is the question of
    // row(0).
    [[nodiscard]] QStringList questions() const {
        QStringList texts;
        for (const auto& row : findAll(ofType<ProblemListRender>()))
            texts << refCast<ProblemListRender>(row)->data().question;
        return texts;
    }

    // The index must be below the number of rows now shown. A kept result goes on naming the same
    // row, whatever happens to the others.
    [[nodiscard]] Ref<ProblemListRender> row(int index) const {
        return refCast<ProblemListRender>(findAll(ofType<ProblemListRender>()).at(index));
    }
};

} // namespace

TEST_F(Help, OpensTheTabThatItIsAskedForAndTheFirstForAnyOther) {
    logIn();
    // Counts the requests since the server's start, so the checks compare differences and not
    // totals.
    const auto loads = [this] { return server.journal().count("feedback/getList"); };
    // No tab, 7 and -1 all land on the first page, while 0, 2 and 3 pick their own.
    const std::vector<std::pair<std::optional<int>, Query>> cases{
        {std::nullopt, ofType<HelpPopUpCommonProblemPage>()},
        {0, ofType<HelpPopUpCommonProblemPage>()},
        {2, ofType<HelpPopUpRatingSystemPage>()},
        {3, ofType<HelpPopUpFeedBackPage>()},
        {7, ofType<HelpPopUpCommonProblemPage>()},
        {-1, ofType<HelpPopUpCommonProblemPage>()}};
    for (const auto& [tab, page] : cases) {
        const int before = loads();
        open(tab);
        // The message prints -1 for the case without a tab as well as for the case of -1.
        EXPECT_TRUE(sees(page)) << tab.value_or(-1);
        EXPECT_EQ(loads(), before + 1) << "each opening reloads the history";
        // The marker reaches past its tab's row, and a touch there goes to what lies beneath.
        const auto marker = find(picture("page-pop-up-tab-group-vernier").within(POP_UP));
        const QPointF pastTheRow(marker->stageBounds().left() + 1, marker->stageBounds().center().y());
        EXPECT_NE(stage().hitTest(pastTheRow), marker.get());
        close();
    }
    // Two openings within a frame load once.
    const int before = loads();
    // No time passes between the two events, which puts them into the same frame.
    context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, 0);
    context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, 2);
    advance(1s);
    EXPECT_EQ(loads(), before + 1);
    close();

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);
    // Taken after the logout has settled, so that a request made by logging out is not blamed on
    // the opening.
    const int atLogout = loads();
    open(HelpPopUp::FEEDBACK_TAB);
    EXPECT_TRUE(sees(ofType<LoginFeedBackPage>()));
    EXPECT_EQ(loads(), atLogout) << "nobody's history to load";
}

TEST_F(Help, AQuestionUnfoldsItsAnswerAndFoldsTheOneOpenBefore) {
    launch();
    open();
    const QStringList firstGroup = questions();
    // Stops the test here when there are too few rows, since rows 0 to 2 are used below.
    ASSERT_GE(firstGroup.size(), 3);
    const auto first = row(0);
    const double folded = first->height();
    // One unit of slack absorbs rounding in the scaled height.
    EXPECT_GE(folded, layoutScale(74) - 1);
    shot("help/questions");

    tap(exactly(first));
    advance(1s);
    EXPECT_TRUE(first->isSelected());
    EXPECT_GT(first->height(), folded);
    EXPECT_TRUE(sees(text(first->data().answer)));
    shot("help/question-open");

    // The open answer has pushed this row down, so it is aimed at as an object and not at a
    // remembered point.
    tap(exactly(row(1)));
    advance(1s);
    EXPECT_FALSE(first->isSelected());
    EXPECT_DOUBLE_EQ(first->height(), folded);
    EXPECT_TRUE(row(1)->isSelected());
    tap(exactly(row(1)));
    advance(1s);
    EXPECT_FALSE(row(1)->isSelected());

    // A press that travels before its release is a drag and must leave the row folded.
    const QPointF start = centerOf(exactly(row(2)));
    press(start);
    moveTo(start + at(0, 30));
    release();
    advance(1s);
    EXPECT_FALSE(row(2)->isSelected());

    openInnerTab("SETTING.HELP_PAGE_COMMON_PROBLEM_ITEM", 1);
    EXPECT_NE(questions(), firstGroup);
    expectTextsInside();
}

TEST_F(Help, TheIntroductionShowsTheRanksAndTheIllustratedShowdownFirst) {
    launch();
    open(1);
    const auto ranks = findAll(ofType<PokerCardTypeImage>());
    // Has to hold before front() is read, which needs a list that is not empty.
    ASSERT_EQ(ranks.size(), 10);
    EXPECT_TRUE(sees(text("Sảnh rồng").within(exactly(ranks.front()))));
    shot("help/hand-ranks");

    openInnerTab("SETTING.HELP_PAGE_GAME_INTRODUCE_ITEM", 1);
    const auto showdown = find<ShowdownIllustration>();
    const auto plain = find(textContaining("Mục tiêu"));
    EXPECT_LT(showdown->stageBounds().top(), plain->stageBounds().top());
    // Both blocks keep their titles 16 in from the page's left edge.
    const double pageLeft = find<HelpPopUpGameIntroducePage>()->localToGlobal({0, 0}).x();
    // The first label found within the block is its title, which is compared with the page's edge.
    const auto showdownTitle = findAll(ofType<Label>().within(exactly(showdown))).front();
    EXPECT_NEAR(showdownTitle->stageBounds().left() - pageLeft, layoutScale(16), 1);
    EXPECT_NEAR(plain->stageBounds().left() - pageLeft, layoutScale(16), 1);
    const double pageRight = pageLeft + find<HelpPopUpGameIntroducePage>()->width();
    // The pictures may touch the page's sides, with half a unit allowed for rounding.
    for (const auto& picture : findAll(ofType<Image>().within(exactly(showdown)))) {
        EXPECT_GE(picture->stageBounds().left(), pageLeft - 0.5);
        EXPECT_LE(picture->stageBounds().right(), pageRight + 0.5);
    }
    EXPECT_TRUE(sees(text("Bộ bài\ncủa A")));
    shot("help/rules");

    openInnerTab("SETTING.HELP_PAGE_GAME_INTRODUCE_ITEM", 2);
    shot("help/betting");
    expectTextsInside();
}

TEST_F(Help, TheLevelsExplainExperienceAndTableTheTwentyFiveLevels) {
    launch();
    open(2);
    advance(500ms);
    EXPECT_TRUE(sees(textContaining("Kinh nghiệm là gì")));
    // The table of experience keeps 16 on either side of the page.
    const auto page = find<HelpPopUpRatingSystemPage>();
    const double pageLeft = page->localToGlobal({0, 0}).x();
    // One text stands at the table's left edge and the other at its right. At a scale of 1, a page
    // from 100 to 700 wants them to start at 116 and end at 684.
    EXPECT_NEAR(find(text("Kết quả ván"))->stageBounds().left() - pageLeft, layoutScale(16), 1);
    EXPECT_NEAR(pageLeft + page->width() - find(text("+4"))->stageBounds().right(), layoutScale(16), 1);
    shot("help/experience");
    openInnerTab("SETTING.RATING_SYSTEM_PAGE_ITEM", 1);
    EXPECT_TRUE(sees(text("Tân thủ")));
    EXPECT_TRUE(sees(text("Tổng: 30,000 chip")));
    shot("help/levels");
    expectTextsInside();
}

} // namespace cardora

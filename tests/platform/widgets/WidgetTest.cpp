/*
 * Puts labels, groups, buttons, toggles, sliders and inputs through touches and keys and checks
 * what they show and report. Events are noted as words in one shared log, so that a missing,
 * repeated or misplaced one shows up in a single comparison. Labels and columns are compared by
 * measure, mostly relative to the text's own width, as that depends on the font.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/ToggleButton.h"
#include "platform/widgets/ToggleGroup.h"
#include "tests/support/StageTest.h"

#include <QInputMethodEvent>

namespace cardora {

class WidgetTest : public StageTest {
protected:
    Callback<> note(const QString& what) {
        // The words are captured by value, since the callback outlives the call that made it.
        return {this, [this, what] { log.append(what); }};
    }

    QStringList log;
};

TEST_F(WidgetTest, ALabelsMeasuresAreNeverStaleAndItsTextIsPlain) {
    const auto label = make<Label>("Xin chào");
    const QSizeF size = label->size();
    label->setText("Xin chào <b>bạn</b>");
    // Read straight after the change and without a frame, so the label must measure anew when
    // asked.
    EXPECT_GT(label->width(), size.width());
    EXPECT_EQ(label->shownText(), "Xin chào <b>bạn</b>");

    label->setMarkup("Xin chào <b>bạn</b>");
    label->setWidth(size.width());
    // Only "Xin chào" fits this width, so the text is cut; with wrapping the rest goes to a second
    // line and the text is whole again.
    EXPECT_TRUE(label->shownText().endsWith(".."));
    label->setWordWrap(true);
    EXPECT_EQ(label->shownText(), "Xin chào bạn");
    EXPECT_EQ(label->height(), 2 * size.height());
}

// A plain group keeps the margin that its content has from its origin, as a control keeps its own, and one
// whose content reaches out left of or above its origin is placed with that content in the column.
TEST_F(WidgetTest, AColumnKeepsAPlainGroupsMarginAndAReachingGroupInside) {
    const auto column = stage().add<LayoutGroup>(Layout{.gap = 10});
    const auto indented = column->add<Sprite>();
    indented->add<Quad>(50, 20)->setPosition(16, 4);
    const auto reaching = column->add<Sprite>();
    reaching->add<Quad>(30, 10)->setPosition(-6, -2);
    column->validate();
    EXPECT_EQ(indented->position(), QPointF(0, 0));
    EXPECT_EQ(reaching->bounds().topLeft(), QPointF(0, 34));
    // The first group reaches to 16 + 50 = 66 across and 4 + 20 = 24 down. After the gap of 10 the
    // second group's content starts at 34 and ends at 44, though its origin lies inside by 6 and
    // 2.
    EXPECT_EQ(column->size(), QSizeF(66, 44));
}

TEST_F(WidgetTest, AWrappedLabelMovesDownOnlyTheWordsThatDoNotFit) {
    const auto label = make<Label>("Bạn có chắc muốn thoát khỏi bàn này không?");
    const double oneLine = label->width();
    const double wrapWidth = oneLine - 10;
    label->wrapAt(wrapWidth);
    ASSERT_EQ(label->lineCount(), 2);
    EXPECT_GT(label->textWidth(), 0.8 * oneLine) << "only the last word should have moved down";
    // The label is as wide as it was told to wrap, while the text width is that of its lines.
    EXPECT_EQ(label->width(), wrapWidth);

    label->wrapAt(oneLine + 10);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->textWidth(), oneLine);
}

TEST_F(WidgetTest, AButtonFiresOnlyForATouchThatEndsOnItWhileEnabled) {
    const auto down = make<Quad>(100, 40);
    const auto button = stage().add<Button>(make<Quad>(100, 40), down);
    // The touch area grows evenly around the 40 high face, by 20 above and below, so the tap at y
    // = 55 further down still hits.
    button->setMinTouchSize({100, 80});
    button->triggered.add(note("fired"));

    press({50, 20});
    EXPECT_TRUE(down->isOnStage());
    moveTo({300, 20});
    EXPECT_FALSE(down->isOnStage());
    release();

    press({50, 20});
    // Disabled between press and release, the button must drop the touch it has already taken.
    button->setEnabled(false);
    release();
    tapAt({50, 20});
    EXPECT_TRUE(log.isEmpty());

    button->setEnabled(true);
    tapAt({50, 55});
    EXPECT_EQ(log, QStringList{"fired"});
}

TEST_F(WidgetTest, AGroupKeepsOneToggleSelected) {
    ToggleGroup group;
    std::vector<int> changes;
    // Listening starts before the first toggle is added, so the list below also shows that
    // selecting it by default is not reported.
    group.changed.add({this, [&](int index) { changes.push_back(index); }});
    const auto first = stage().add<ToggleButton>(make<Quad>(50, 50));
    const auto second = stage().add<ToggleButton>(make<Quad>(50, 50));
    second->setX(100);
    group.add(first);
    group.add(second);
    EXPECT_TRUE(first->isSelected());

    tap(exactly(second));
    tap(exactly(second));
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());

    group.setSelectedIndex(0);
    group.setSelectedIndexSilently(1);
    group.setSelection(ToggleGroup::Selection::Optional);
    tap(exactly(second));
    // The second tap on the selected toggle and the silent change leave no entry; once selection
    // is optional, a tap on the selected one clears it.
    EXPECT_EQ(changes, (std::vector{1, 0, ToggleGroup::NONE}));
}

TEST_F(WidgetTest, AnUprightSliderFollowsTheFingerWithinItsRange) {
    const auto slider = stage().add<Slider>(make<Quad>(10, 240), make<Quad>(40, 40), Direction::Vertical);
    slider->setRange(100, 300);
    slider->interactionBegan.add(note("began"));
    slider->interactionEnded.add(note("ended"));

    press({20, 230});
    // The thumb travels 240 - 40 = 200 for a range of 200, so a pixel is one unit. At the lowest
    // value its centre is at y = 220, and the touch is 10 below that.
    EXPECT_EQ(slider->value(), 100) << "gripping the thumb off its centre does not move it";
    moveTo({20, 180});
    EXPECT_EQ(slider->value(), 150);
    moveTo({400, -50});
    // Sideways movement does not count, and beyond the top the value stays at its limit.
    EXPECT_EQ(slider->value(), 300);
    release();

    tapAt({20, 120});
    // A touch on the bare track brings the thumb's centre there: 100 + (220 - 120) = 200.
    EXPECT_EQ(slider->value(), 200);
    EXPECT_EQ(log, (QStringList{"began", "ended", "began", "ended"}));
}

TEST_F(WidgetTest, AnInputTakesTypingAndSettlesBeforeAButtonFires) {
    const auto input = stage().add<TextInput>(make<Quad>(300, 50));
    const auto button = stage().add<Button>(make<Quad>(100, 40));
    button->setY(100);
    input->entered.add(note("entered"));
    input->focusOut.add(note("out"));
    button->triggered.add({this, [&] { log.append(input->text()); }});

    tap(exactly(input));
    type("Vietx");
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Return);

    QInputMethodEvent accent(" Nam", {});
    // Replaces the two characters before the caret, "et", while " Nam" is still being composed:
    // shown, but not yet part of the text.
    accent.setCommitString("ệt", -2, 2);
    stage().focus()->inputMethodEvent(accent);
    EXPECT_EQ(input->text(), "Việt");
    EXPECT_TRUE(sees(text("Việt Nam")));

    tap(exactly(button));
    // The tap first takes the focus away, which commits the composition, so the button's handler
    // reads the finished text.
    EXPECT_EQ(log, (QStringList{"entered", "out", "Việt Nam"}));

    input->setDisplayAsPassword(true);
    EXPECT_TRUE(sees(text("••••••••")));
}

TEST_F(WidgetTest, TheTabKeyLeadsOnOnlyFromAnInputThatLeadsOn) {
    const auto first = stage().add<TextInput>(make<Quad>(300, 50));
    const auto second = stage().add<TextInput>(make<Quad>(300, 50));
    second->setY(100);
    first->setReturnKey(Qt::EnterKeyNext);
    // Moving on is this handler's work; the return key setting only lets Tab raise the event.
    first->entered.add({second.get(), &TextInput::setFocus});
    second->entered.add(note("entered"));

    tap(exactly(first));
    type("an");
    pressKey(Qt::Key_Tab);
    type("b");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(first->text(), "an");
    EXPECT_EQ(second->text(), "b");
    // The second input has no such setting, so Tab neither reports an entry nor adds a character.
    EXPECT_TRUE(log.isEmpty());
}

} // namespace cardora

#pragma once

#include "tests/support/Query.h"
#include "tests/support/SteppedTest.h"

namespace cardora {

/// A test that looks at the stage and touches it as a player would, through real hit-testing.
/// Looking for something that is not there ends the test; a failed test saves its screen and prints the tree.
class StageTest : public SteppedTest {
public:
    static constexpr Duration PATIENCE = 30s;

    [[nodiscard]] bool sees(const Query& query) const { return !findAll(query).empty(); }
    [[nodiscard]] int count(const Query& query) const { return int(findAll(query).size()); }

    /// From the bottom to the top.
    [[nodiscard]] std::vector<Ref<DisplayObject>> findAll(const Query& query) const;

    /// The topmost match.
    [[nodiscard]] Ref<DisplayObject> find(const Query& query) const;
    template <class T>
    [[nodiscard]] Ref<T> find() const {
        return refCast<T>(find(ofType<T>()));
    }

    /// All texts shown inside the matches of `container`.
    [[nodiscard]] QStringList textsIn(const Query& container) const;

    /// Run frames until it holds, for at most `patience` of game time.
    void waitUntil(const std::function<bool()>& condition, const QString& what, Duration patience = PATIENCE);
    void waitFor(const Query& query, Duration patience = PATIENCE);
    void waitForNo(const Query& query, Duration patience = PATIENCE);

    /// Points are in stage pixels. A tap lands on the centre of the topmost match, whatever lies there.
    void tap(const Query& query) { tapAt(centerOf(query)); }
    void tapAt(QPointF point);
    void doubleTap(const Query& query);
    [[nodiscard]] QPointF centerOf(const Query& query) const;

    /// A slow drag that rests before the finger lifts, and a quick one that does not.
    void drag(QPointF from, QPointF to);
    void flick(QPointF from, QPointF to);

    /// The single steps of a gesture; each runs one frame.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();

    /// These go to the focused input: text as the input method commits it, and single keys.
    void type(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void pressBack();
    /// Taps the input, types `text` over all that it holds and commits it with Return.
    void retype(const Query& input, const QString& text);

    /// Saves the screen as `build/shots/<name>.png`, for people to look at.
    void shot(const QString& name) const;

protected:
    void TearDown() override;

private:
    void slide(QPointF from, QPointF to, int steps);

    QPointF _finger;
};

} // namespace cardora

/*
 * Checks the model as a store of keyed values that calls its watchers on a write. A watcher is
 * called once as it joins, unless the last argument is false, and then in list order. The fixture
 * writes the calls down as text, and takeCalls hands them over and empties the list, so each
 * comparison covers what happened since the one before.
 */
#include "framework/model/Model.h"

#include "platform/core/Faults.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

constexpr Key<int> COUNT{"COUNT"};

class ModelTest : public SteppedTest {
public:
    QStringList calls;

    void first(int value) { calls << QString("first %1").arg(value); }
    void second(int value) { calls << QString("second %1").arg(value); }
    void money(const Value& value) { calls << "money " + value.toJson(); }

    void once() {
        calls << "once";
        // A callback built anew from the same owner and method is equal to the watching one, so it
        // can be used to remove it.
        model().clearWatcher(COUNT, {this, &ModelTest::once});
    }

    QString takeCalls() { return std::exchange(calls, {}).join(", "); }
};

TEST_F(ModelTest, TellsAStoredZeroFromAnEmptySlot) {
    EXPECT_EQ(model().getData(COUNT, 7), 7);
    model().setData(COUNT, 0);
    EXPECT_EQ(model().findData(COUNT), 0);
    model().clearData(COUNT);
    EXPECT_FALSE(model().hasData(COUNT));

    // Storing a null record leaves the slot empty, unlike storing the number 0.
    model().setData(UserData::KEY, nullptr);
    EXPECT_FALSE(model().hasData(UserData::KEY));
}

TEST_F(ModelTest, NotifiesEveryWriteAndMovesARepeatedWatcherLast) {
    model().watchData(COUNT, {this, &ModelTest::first});
    model().watchData(COUNT, {this, &ModelTest::second}, false);
    model().watchData(COUNT, {this, &ModelTest::first}, false);
    model().setData(COUNT, 3);
    model().setData(COUNT, 3);
    // The first watcher hears 0 as it joins. Watching again moves it behind the second without
    // doubling it, and the repeated 3 is announced like any other write.
    EXPECT_EQ(takeCalls(), "first 0, second 3, first 3, second 3, first 3");
}

TEST_F(ModelTest, WalksTheLiveListOfWatchers) {
    const auto addsAnother = [this] { model().watchData(COUNT, {this, &ModelTest::second}, false); };
    model().watchData(COUNT, {this, &ModelTest::once}, false);
    model().watchData(COUNT, {this, &ModelTest::first}, false);
    model().watchData(COUNT, {this, addsAnother}, false);
    model().setData(COUNT, 1);
    // Once removes itself, the list closes up, and the walk goes on at the next position, which
    // skips first. The watcher added at the end is still reached in the same walk.
    EXPECT_EQ(takeCalls(), "once, second 1");
}

TEST_F(ModelTest, LaterWatchersSeeANestedWriteAndSurviveADeathOrAnException) {
    Faults::setHandler([](const QString&) {});
    auto doomed = make<Owner>();
    model().watchData(COUNT, {doomed.get(), [&doomed] { doomed.reset(); }}, false);
    const auto corrects = [](int value) {
        if (value == 1)
            model().setData(COUNT, 2);
        throw std::runtime_error("fault");
    };
    model().watchData(COUNT, corrects, false);
    model().watchData(COUNT, {this, &ModelTest::first}, false);
    model().setData(COUNT, 1);
    // The nested write tells first about 2. When the outer walk gets there it passes the value
    // stored by then, 2 again, not the 1 it began with.
    EXPECT_EQ(takeCalls(), "first 2, first 2");
}

TEST_F(ModelTest, ReportsTheFieldsOfTheStoredRecordOnly) {
    model().watchProperty(UserData::KEY, "money", {this, &ModelTest::money});
    model().watchData(UserData::KEY, {this, [this] { calls << "record"; }}, false);
    const auto earlier = make<UserData>(Value::object({{"money", 0}, {"nick", "An"}}));
    model().setData(UserData::KEY, earlier);
    userData()->addMoney(5'000'000'000);
    EXPECT_EQ(takeCalls(), "money null, money 0, record, money 5000000000");

    model().setData(UserData::KEY, make<UserData>());
    earlier->setMoney(1);
    model().clearData(UserData::KEY);
    // The new record has no money field, so storing it tells the record's watcher alone. The
    // replaced record is no longer listened to, and clearing the slot counts as a change of
    // record.
    EXPECT_EQ(takeCalls(), "record, record");
    EXPECT_EQ(userData(), nullptr);
}

} // namespace
} // namespace cardora

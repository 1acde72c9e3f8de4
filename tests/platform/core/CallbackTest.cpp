/*
 * Checks how callbacks bind to an `Owner` and how `Signal` and `EventDispatcher` call them. A
 * handler may declare fewer arguments than are sent, is recognised again by its object and
 * function, and falls silent once its owner is gone. The last two tests destroy the owner or the
 * signal from inside a running handler.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

namespace cardora {
namespace {

struct Listener : Owner {
    void count() { ++calls; }
    void add(int amount) { calls += amount; }
    void name(int, const QString& text) { lastText = text; }

    int calls = 0;
    QString lastText;
};

TEST(Callback, HandlersTakeOnlyTheArgumentsTheyDeclare) {
    Listener listener;
    Signal<int, QString> signal;
    signal.add({&listener, &Listener::count});
    signal.add({&listener, &Listener::add});
    signal.add({&listener, &Listener::name});
    signal.add({&listener, [&](int amount) { listener.calls *= amount; }});
    signal.emit(10, "ace");
    // The order matters: `count` makes 1, `add` makes 11, and the lambda multiplies by 10 to give
    // 110.
    EXPECT_EQ(listener.calls, 110);
    EXPECT_EQ(listener.lastText, "ace");
}

TEST(Callback, AnObjectAndItsFunctionAreOneListener) {
    constexpr Event<int> BET{"BET"};
    Listener first;
    Listener second;
    EventDispatcher bus;
    bus.addEventListener(BET, {&first, &Listener::add});
    // Repeating the same pair adds nothing: `first` gets 5 once, and a single removal silences it,
    // so the later 1 reaches `second` alone.
    bus.addEventListener(BET, {&first, &Listener::add});
    bus.addEventListener(BET, {&second, &Listener::add});
    bus.dispatchEventWith(BET, 5);
    bus.removeEventListener(BET, {&first, &Listener::add});
    bus.dispatchEventWith(BET, 1);
    EXPECT_EQ(first.calls, 5);
    EXPECT_EQ(second.calls, 6);
}

TEST(Callback, DiesWithItsOwnerButNotWhileItRuns) {
    auto owner = make<Listener>();
    const WeakRef<Listener> watched = owner;
    int calls = 0;
    const Callback<> callback{owner.get(), [&] {
                                  owner.reset();
                                  // The owner must outlast the running call, so this adds 1; the
                                  // second call finds it gone and adds nothing.
                                  calls += watched.expired() ? 100 : 1;
                              }};
    callback();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback);
}

TEST(Signal, SurvivesChangesAndDestructionWhileEmitting) {
    Listener removed;
    Listener added;
    auto signal = make<Signal<>>();
    signal->add({&removed, &Listener::count});
    // The trailing 1 puts this handler ahead of the one added earlier. The listener it removes is
    // then skipped, and the one it adds is not called in this round.
    signal->add({&added,
                 [&] {
                     signal->remove({&removed, &Listener::count});
                     signal->add({&added, &Listener::count});
                     signal.reset();
                 }},
                1);
    signal->emit();
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(added.calls, 0);
}

} // namespace
} // namespace cardora

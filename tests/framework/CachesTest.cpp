/*
 * Checks what two stores keep and give up: a photo cache that must not drop entries in use, and an
 * object pool that hands out sprites and takes them back. A last test covers the class names that
 * loggers put before their messages. The pool tests watch a layer's child count to tell whether a
 * returned sprite was disposed.
 */
#include "framework/PhotoCache.h"
#include "framework/support/Logger.h"
#include "framework/support/ObjectPool.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Sprite.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

using CachesTest = SteppedTest;

TEST_F(CachesTest, AFullPhotoCacheDropsOnlyItsOldestUnusedEntry) {
    PhotoCache cache;
    // This adds one entry more than CACHE_LENGTH, and still 0 is there at the end, because entries
    // in use are not dropped.
    for (int uid = 0; uid <= int(PhotoCache::CACHE_LENGTH); ++uid)
        cache.addToCache(QString::number(uid), nullptr, "first");
    for (const char* id : {"1", "2", "3"})
        cache.getCache(id)->isUsing = false;
    // Adding a known id keeps its stored url but spares the entry: of the unused 1, 2 and 3, the
    // next new id pushes out 2.
    cache.addToCache("1", nullptr, "second");
    EXPECT_EQ(cache.getCache("1")->url, "first");

    cache.addToCache("new", nullptr);
    EXPECT_FALSE(cache.hasCache("2"));
    EXPECT_TRUE(cache.hasCache("0") && cache.hasCache("1") && cache.hasCache("3"));
}

TEST_F(CachesTest, APoolResetsWhatItKeepsAndDisposesTheRest) {
    ObjectPool<Sprite> pool(&make<Sprite>, 2);
    Sprite layer;
    const auto first = pool.retrive();
    const auto second = pool.retrive();
    const auto surplus = layer.add<Sprite>();
    tween(second, 1s).alpha(0);
    frames(10);
    // The pool holds two, so surplus is disposed and leaves the layer. The repeated first is kept
    // once; held twice, it would come back again in the last check.
    for (const auto& sprite : {first, first, second, surplus})
        pool.recycle(sprite);
    frames(10);

    // The fade had begun before recycling, so full alpha after ten more frames means that its
    // tween was stopped as well.
    EXPECT_EQ(second->alpha(), 1);
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_EQ(pool.retrive(), second);
    EXPECT_EQ(pool.retrive(), first);
    EXPECT_NE(pool.retrive(), first);
}

TEST_F(CachesTest, APoolTakesBackOnlyItsOwnClassAndDropsWhatALowerCapacityLeavesUndisposed) {
    struct Wider : Sprite {};
    int made = 0;
    // The pool may hold three, makes two at once and does not dispose what it turns away.
    ObjectPool<Sprite> pool([&] { return ++made, make<Sprite>(); }, 3, 2, false);
    EXPECT_EQ(made, 2);

    Sprite layer;
    const auto stranger = layer.add<Wider>();
    stranger->setAlpha(0.5);
    pool.recycle(stranger);
    // A derived class is not accepted, and a refused object is not reset either.
    EXPECT_EQ(stranger->alpha(), 0.5);
    const auto held = layer.add<Sprite>();
    pool.recycle(held);
    EXPECT_EQ(pool.retrive(), held);
    // This takes out the two sprites made at the start, leaving the pool empty for the next step.
    for (int taken = 0; taken < 2; ++taken)
        EXPECT_NE(pool.retrive(), stranger);

    pool.recycle(held);
    pool.setMaxObjectHolden(0);
    // Lowering the capacity to 0 lets go of held, but both sprites stay on the layer. The next
    // retrieval therefore has to make a third.
    EXPECT_EQ(layer.numChildren(), 2);
    EXPECT_NE(pool.retrive(), held);
    EXPECT_EQ(made, 3);

    ObjectPool<Sprite> empty(nullptr);
    EXPECT_EQ(empty.retrive(), nullptr);
}

TEST(LoggerTest, APrefixIsTheShortNameOfTheClass) {
    const std::pair<QString, QString> cases[] = {
        {Logger::getLogger<TaskExecutor>().prefix(), "[TaskExecutor]"},
        {Logger::getLogger(taskExecutor()).prefix(), "[TaskExecutor]"},
        {Logger::getLogger("cardora::Model").prefix(), "[Model]"},
        {Logger::getLogger("game.data.Model").prefix(), "[Model]"},
        {Logger::getLogger().prefix(), "[UnknowClass]"},
    };
    for (const auto& [prefix, expected] : cases)
        EXPECT_EQ(prefix, expected);
}

} // namespace
} // namespace cardora

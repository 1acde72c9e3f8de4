#include "framework/PhotoCache.h"
#include "framework/support/ObjectPool.h"
#include "platform/display/Sprite.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

using CachesTest = SteppedTest;

TEST_F(CachesTest, AFullPhotoCacheDropsOnlyItsOldestUnusedEntry) {
    PhotoCache cache;
    for (int uid = 0; uid <= int(PhotoCache::CACHE_LENGTH); ++uid)
        cache.addToCache(QString::number(uid), nullptr, "first");
    for (const char* id : {"1", "2", "3"})
        cache.getCache(id)->isUsing = false;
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
    for (const auto& sprite : {first, first, second, surplus})
        pool.recycle(sprite);
    frames(10);

    EXPECT_EQ(second->alpha(), 1);
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_EQ(pool.retrive(), second);
    EXPECT_EQ(pool.retrive(), first);
    EXPECT_NE(pool.retrive(), first);
}

} // namespace
} // namespace cardora

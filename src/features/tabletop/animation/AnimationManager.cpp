/*
 * Keeps one set of effects for each login, and all the static methods work on that set. initialize
 * hangs the layer into the table's screen, and the other methods then fill, show or hide it. The
 * win banner is the exception: it goes on the screen itself, which youWin finds as the layer's
 * parent.
 */
#include "features/tabletop/animation/AnimationManager.h"

#include "domain/TutoriaUIStatusData.h"
#include "features/tabletop/animation/LargeWinAnimation.h"
#include "features/tabletop/animation/TableLight.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "framework/Layout.h"
#include "framework/support/Singleton.h"
#include "framework/task/LoginTime.h"

namespace cardora {

namespace {

/// The middle of the community cards.
constexpr double LIGHT_BELOW_TOP_SEATS = 274;
constexpr auto BANNER_TIME = 3s;

struct Effects {
    Ref<Sprite> container = make<Sprite>();
    Ref<TableLight> light = make<TableLight>();
    Ref<LargeWinAnimation> banner;
    Timeout bannerRemoval;
    /// What `showFor` put up. The delays that end them end with the login, so a table left meanwhile ends
    /// them itself.
    std::vector<WeakRef<DisplayObject>> passing;
};

Effects& effects() {
    return Singleton::ofThisLogin<Effects>();
}

} // namespace

void AnimationManager::initialize(Sprite& screen, int childIndex) {
    screen.addChildAt(effects().container, childIndex);
    // Only the position is fixed here. The light joins the layer when showTableLight first needs
    // it.
    effects().light->setPosition(stageWidth() / 2,
                                 SeatManager::seatPositionV()[0].y() + layoutScale(LIGHT_BELOW_TOP_SEATS));
}

void AnimationManager::addChild(const Ref<DisplayObject>& child) {
    // The child count as index puts the newcomer on top.
    addChildAt(child, effects().container->numChildren());
}

void AnimationManager::addChildAt(const Ref<DisplayObject>& child, int index) {
    if (child && !effects().container->contains(child))
        effects().container->addChildAt(child, index);
}

void AnimationManager::removeChild(const Ref<DisplayObject>& child) {
    effects().container->removeChild(child);
}

Ref<DisplayObject> AnimationManager::getChildByName(const QString& name) {
    return effects().container->childByName(name);
}

void AnimationManager::showFor(const Ref<DisplayObject>& effect, Duration lifetime) {
    effect->setTouchable(false);
    addChildAt(effect, 0);
    delayedCall(lifetime, {effect.get(), &DisplayObject::dispose});
    // Entries of effects that are already gone are cleared out with each new one, so the list
    // doesn't grow all through a login.
    std::erase_if(effects().passing, [](const auto& shown) { return shown.expired(); });
    effects().passing.push_back(effect);
}

void AnimationManager::youWin() {
    Sprite* screen = effects().container->parent();
    // The layer has no parent until initialize has put it on a screen, and there is no place for a
    // banner then.
    if (!screen)
        return;
    auto& banner = effects().banner;
    if (!banner)
        banner = make<LargeWinAnimation>();
    screen->addChild(banner);
    // A second win gets its full time: if it comes 2 s after the first, the banner stays until 5 s
    // and is not taken away at 3 s.
    effects().bannerRemoval.cancel();
    // During the tutorial no removal is set, and the banner stays until refresh is called.
    if (!isTutoriaRunning())
        effects().bannerRemoval = setTimeout(BANNER_TIME, &AnimationManager::refresh);
}

void AnimationManager::showTableLight(int seatId, Duration duration) {
    const auto seat = SeatManager::getUserSeat(seatId);
    if (!seat)
        return;
    const auto& light = effects().light;
    light->setVisible(true);
    // Takes effect the first time only, as the light then stays in the layer, even while hidden.
    addChildAt(light, 0);
    // The ring is asked by the seat's position and not by its id, so the light turns to where the
    // seat is drawn.
    light->pointAt(RingGeometry::instance().seatBounds(seat->positionId()).center(), duration);
}

void AnimationManager::hideTableLight() {
    effects().light->setVisible(false);
}

void AnimationManager::refresh() {
    // When the banner is taken away early, the pending timeout must go too, or it would cut the
    // next banner short.
    effects().bannerRemoval.cancel();
    if (effects().banner)
        effects().banner->removeFromParent();
}

void AnimationManager::showContainer() {
    effects().container->setVisible(true);
}

void AnimationManager::cleanUp() {
    effects().container->setVisible(false);
    // The list is emptied before the first dispose, and effects that have already ended are
    // skipped by the lock.
    for (const auto& shown : std::exchange(effects().passing, {})) {
        if (const auto effect = shown.lock())
            effect->dispose();
    }
}

} // namespace cardora

/*
 * Presents one field's buy-in groups as a grid of six tiles and announces the group that the
 * player taps. The tiles are created once, and addItems() merely hands them new data. Entering the
 * stage schedules the first shine, after which play() reschedules itself until stop() or leaving
 * the stage ends the cycle. A tap passes through onTileTriggered(), which delays the announcement
 * through the task executor.
 */
#include "features/hall/tiles/BringGroupsRenderContainer.h"

#include "domain/UIEventNames.h"
#include "domain/room/BringGroup.h"
#include "features/hall/NewNormalHallModule.h"
#include "features/hall/tiles/BringGroupsRender.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/widgets/Widget.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/VerticalToggleSwitch.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr int COLUMNS = 3;
constexpr QSizeF PITCH{340, 254};

constexpr auto FLIGHT_STAGGER = 100ms;
constexpr auto FIRST_SHINE = 5s;
constexpr auto SHINE_STAGGER = 1s;
constexpr auto SHINE_CYCLE = 8s;

} // namespace

BringGroupsRenderContainer::BringGroupsRenderContainer() : FieldContainer("GameHall-bg") {
    _bottom = add<Image>();
    setBottomBg(true);
    addTiles();
    addSpeedToggle();

    addedToStage.add({this, &BringGroupsRenderContainer::onArrival});
    removedFromStage.add({this, &BringGroupsRenderContainer::onDeparture});
}

void BringGroupsRenderContainer::addTiles() {
    _tileLayer = add<Sprite>();
    for (int index = 0; index < TILE_COUNT; ++index) {
        const int row = index / COLUMNS;
        const auto tile = _tiles[index] = _tileLayer->add<BringGroupsRender>();
        // Tiles fill row by row: index 4 is row 1, column 1, at 340, 254 in design pixels.
        // Rounding to whole points comes after the scaling.
        tile->setPosition(layoutScale(index % COLUMNS * PITCH.width(), row * PITCH.height()).toPoint());
        tile->triggered.add({this, &BringGroupsRenderContainer::onTileTriggered});
    }
    // The layer is placed once it holds all its tiles, since its extent comes from them.
    placeIn(*_tileLayer, localBounds());
}

// This edition offers no choice of speed, so the toggle stays hidden.
void BringGroupsRenderContainer::addSpeedToggle() {
    const auto toggle = add<VerticalToggleSwitch>(QStringList{"20s", "10s"});
    toggle->setVisible(false);
    toggle->addEventListener(TabBar::TAB_CHANGE, {this, &BringGroupsRenderContainer::onSpeedChanged});
}

void BringGroupsRenderContainer::onSpeedChanged(int state) {
    // State 1 stands for quick rooms and any other for normal ones. The flag is kept and goes out
    // with each later tap.
    Utils::showTopTipById(state == 1 ? "NEW_HALL.NORMOAL_TIPS" : "NEW_HALL.FAST_TIPS");
    _entryFlag = state == 1 ? RoomFlag::QUICK : RoomFlag::NORMAL;
}

QRectF BringGroupsRenderContainer::contentArea() const {
    return _tileLayer->bounds();
}

void BringGroupsRenderContainer::addItems(const std::vector<BuyInGroup>& groups) {
    removeLoading();
    removeTip();
    // Every tile is set on each call, so groups left from a longer earlier list vanish. With four
    // groups, the last two tiles get none and hide; groups past the sixth are not shown.
    for (int index = 0; index < TILE_COUNT; ++index)
        _tiles[index]->setData(index < std::ssize(groups) ? std::optional(groups[index]) : std::nullopt);
}

// The first tile speaks for all, as the groups shown are taken to share one field. Without any
// group the answer is false.
bool BringGroupsRenderContainer::showsField(int field) const {
    const auto& first = _tiles.front()->data();
    return first && first->field == field;
}

void BringGroupsRenderContainer::setBottomBg(bool isPrimary) {
    _bottom->setPicture(isPrimary ? "newHallRoom_primaryBottom" : "newHallRoom_intermediateBottom");
    // Placed again after each change of picture, as the two may differ in size.
    placeIn(*_bottom, localBounds(), Align::Center, Align::End);
}

void BringGroupsRenderContainer::setChipSpt(bool visible) {
    _tileLayer->setVisible(visible);
}

void BringGroupsRenderContainer::chipFlyEffMC() {
    // The layer may have been hidden by setChipSpt(), and the flight would then go unseen.
    setChipSpt(true);
    for (int index = 0; index < TILE_COUNT; ++index)
        _tiles[index]->flyIn((index + 1) * FLIGHT_STAGGER);
}

void BringGroupsRenderContainer::play() {
    // Cancels a round that is already scheduled, so calling this by hand does not leave two cycles
    // running side by side.
    stop();
    for (int index = 0; index < TILE_COUNT; ++index)
        _tiles[index]->shineOnce((index + 1) * SHINE_STAGGER);
    // The last tile starts after 6 s and the next round is due after 8 s, measured from this call.
    _nextShine = setTimeout(SHINE_CYCLE, {this, &BringGroupsRenderContainer::play});
}

void BringGroupsRenderContainer::stop() {
    _nextShine.cancel();
    for (const auto& tile : _tiles)
        tile->stopShining();
}

void BringGroupsRenderContainer::onTileTriggered(const BuyInGroup& group) {
    SoundManager::playButtonClickSound();
    // The group is put together now, so the announcement carries the stakes and speed as they were
    // at the tap, even if the tiles change before it goes out.
    taskExecutor().callLater({this, &BringGroupsRenderContainer::announceEntry}, 1,
                             BringGroup{group.stakes.sb, group.field, _entryFlag});
}

void BringGroupsRenderContainer::announceEntry(const BringGroup& group) {
    dispatchEventWith(UIEventNames::BRING_GROUP_ENTER_ROOM, group);
}

void BringGroupsRenderContainer::onArrival() {
    _nextShine = delayedCall(FIRST_SHINE, {this, &BringGroupsRenderContainer::play});
}

void BringGroupsRenderContainer::onDeparture() {
    NewNormalHallModule::clearData();
    // Without this the pending timer would go on starting rounds for a container that is off the
    // stage.
    stop();
}

} // namespace cardora

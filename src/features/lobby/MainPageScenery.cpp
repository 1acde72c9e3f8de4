/*
 * Draws the backdrop of the main page in three layers: the room's picture, a clip of lights and a
 * clip of a character. The constructor builds the layers, start shows the clips and stop takes
 * them away, and the two may alternate as the page comes and goes. The character begins
 * transparent and is faded in once its clip reports completion, while a timer sets it moving.
 */
#include "features/lobby/MainPageScenery.h"

#include "domain/ScreenNames.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/task/LoginTime.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Widget.h"
#include "ui/effects/VXAnimation.h"

namespace cardora {

namespace {

constexpr double LIGHTS_WIDTH = 800;
constexpr QSizeF CHARACTER{540, 680};

constexpr auto CHARACTER_DELAY = 1s;
constexpr auto CHARACTER_FADE = 0.3s;

} // namespace

MainPageScenery::MainPageScenery(const Room& room) {
    addRoom(room);

    const auto lightsLayer = add<Sprite>();
    lightsLayer->setX(layoutCenter(0, stageWidth(), layoutScale(LIGHTS_WIDTH)));
    _lights = make<VXAnimation>("eff_0003", "Main", lightsLayer.get(), QPointF(), EffectType::Timeline,
                                ScreenNames::MAIN_PAGE);

    _characterLayer = add<Sprite>();
    _characterLayer->setPosition(layoutCenter(0, stageWidth(), layoutScale(CHARACTER.width())),
                                 layoutBottom(layoutScale(CHARACTER.height())));
    _characterLayer->setTouchable(false);
    _characterLayer->setAlpha(0);
    _character = make<VXAnimation>("eff_0005", "Wait", _characterLayer.get(), QPointF(), EffectType::Timeline,
                                   ScreenNames::MAIN_PAGE);
    _character->setAutoPlay(false);
    _character->setComplete({this, &MainPageScenery::fadeCharacterIn});
}

// The picture is tall enough for a tablet; a wide screen shows its lower part, and only that is read.
MainPageScenery::Room MainPageScenery::room() {
    const Ref<Texture> picture = assets().getTexture("main_background");
    // The larger ratio makes the picture cover the stage in both directions. A picture of 1280 by
    // 960 on a stage of 1280 by 720 gives max(1, 0.75) = 1, so 1280 by 720 of it is shown, cut
    // from y = 240 downwards.
    const double scale = std::max(stageWidth() / picture->width(), stageHeight() / picture->height());
    const QSizeF shown = QSizeF(stageWidth(), stageHeight()) / scale;
    const Ref<Texture> part = picture->cropped(
        {QPointF((picture->width() - shown.width()) / 2, picture->height() - shown.height()), shown});
    return {part, scale, (part->size() * scale).toSize()};
}

void MainPageScenery::addRoom(const Room& room) {
    const auto image = add<Image>(room.picture);
    image->setScale(room.scale);
    placeIn(*image, {0, 0, stageWidth(), stageHeight()}, Align::Center, Align::End);
}

void MainPageScenery::start() {
    // With effects off the lights are left out, but the character is still shown; animateCharacter
    // then keeps it from playing.
    if (runtimeInfo().playEff())
        _lights->showMovieClip();
    _character->showMovieClip();
    // A second start without a stop between must not leave two timers running.
    _characterStart.cancel();
    _characterStart = setTimeout(CHARACTER_DELAY, {this, &MainPageScenery::animateCharacter});
}

void MainPageScenery::stop() {
    // The timer goes first, so that it cannot play a clip already removed. The tween has to end
    // before the alpha is reset, or it would raise it again.
    _characterStart.cancel();
    killTweensOf(_characterLayer);
    _characterLayer->setAlpha(0);
    _character->removeMC();
    _lights->removeMC();
}

void MainPageScenery::fadeCharacterIn() {
    tween(_characterLayer, CHARACTER_FADE).delay(CHARACTER_DELAY).alpha(1);
}

void MainPageScenery::animateCharacter() {
    // Asked when the timer fires, a second after start, because the player may have moved to
    // another screen by then.
    if (runtimeInfo().playEff() && FrameworkGlobal::activeScreenID() == ScreenNames::MAIN_PAGE)
        _character->playMC();
}

} // namespace cardora

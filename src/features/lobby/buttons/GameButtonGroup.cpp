/*
 * Lays out three hall buttons and a play-now button, slides them in and runs the glints over them.
 * The constructor fills _buttons and _hallGlints in the order of HALLS, and the later methods rely
 * on that order. creatEffAni and removeEff switch the glints on and off, while playButton handles
 * the entrance by itself.
 */
#include "features/lobby/buttons/GameButtonGroup.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "features/lobby/buttons/IconButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Screen.h"
#include "protocol/CommonFunction.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/VXAnimation.h"

namespace cardora {

namespace {

constexpr double BUTTON_HEIGHT = 132;
constexpr double HALL_PITCH = BUTTON_HEIGHT + 12;
/// From the middle of the stage, up to the centre of the middle hall.
constexpr double HALLS_RAISE = 40;
constexpr double PLAY_NOW_MARGIN = 20;
constexpr QPointF PLAY_NOW_GLINT{0, 5};

constexpr auto SLIDE = 0.3s;
constexpr auto SLIDE_STAGGER = 0.15s;
// Longer than the largest glintDelay, so each hall's glint has started before the next cycle stops
// it: the last begins at 4500 ms and has 4000 ms left.
constexpr auto GLINT_CYCLE = 8500ms;
constexpr int GLINT_FPS = 8;

/// The button of one hall: its picture, the way there, and the glint that plays over it and when.
struct Hall {
    const char* picture;
    Event<> transition;
    const char* glint;
    QPointF glintPosition;
    Duration glintDelay;
};

// Sets the order from top to bottom, which is also the order of the entrance. The delays lie 2 s
// apart, so the glints start one after the other.
constexpr Hall HALLS[] = {
    {"main_normalgame_btn_icon", ScreenNavEventNames::MAIN_PAGE_2_NORMAL_HALL, "Normal", {0, -22}, 500ms},
    {"main_sng_btn_icon", ScreenNavEventNames::MAIN_PAGE_2_KNOCKOUT_HALL, "SNG", {-2, -2}, 2500ms},
    {"main_mtt_btn_icon", ScreenNavEventNames::MAIN_PAGE_2_MTT_HALL, "MTT", {1, -2}, 4500ms},
};

Ref<VXAnimation> makeGlint(const QString& linkage, Sprite& button, QPointF position) {
    return make<VXAnimation>("eff_0007", linkage, &button, layoutScale(position), EffectType::Timeline,
                             ScreenNames::MAIN_PAGE);
}

} // namespace

GameButtonGroup::GameButtonGroup(Screen& screen)
    : _glintCycle(GLINT_CYCLE, {this, &GameButtonGroup::playHallGlints}) {
    // The top edge of the first hall. At scale 1 this is the middle of the stage less 40 + 66 +
    // 144 = 250; the first centre is then 184 above the middle, and the second, 144 further down,
    // is 40 above it.
    double top = stageHeight() / 2 - layoutScale(HALLS_RAISE + BUTTON_HEIGHT / 2 + HALL_PITCH);
    for (const Hall& hall : HALLS) {
        // Capturing hall by reference is sound because it refers to an element of the static HALLS
        // array, not to a copy that ends with the loop.
        addButton(hall.picture, top,
                  {&screen, [&screen, &hall] { screen.dispatchEventWith(hall.transition); }});
        _hallGlints.push_back(makeGlint(hall.glint, *_buttons.back(), hall.glintPosition));
        top += layoutScale(HALL_PITCH);
    }
    // Added after the halls, so play-now is the last of _buttons and the last to slide in.
    addButton("main_playnow_btn_icon", layoutBottom(layoutScale(BUTTON_HEIGHT + PLAY_NOW_MARGIN)), &playNow);
    _playNowGlint = makeGlint("Start", *_buttons.back(), PLAY_NOW_GLINT);
}

void GameButtonGroup::addButton(const QString& picture, double top, const Callback<>& action) {
    _buttons.push_back(addIconButton(*this, picture, action));
    _buttons.back()->setY(qRound(top));
}

void GameButtonGroup::playNow() {
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.playNow = true, .enterFrom = RequestLoginData::MAIN_PAGE});
}

// Off stage nothing moves and onArrived is not called, so a caller must not count on the callback.
void GameButtonGroup::playButton(const Callback<>& onArrived) {
    if (!isOnStage())
        return;
    setAlpha(1);
    Duration delay{};
    Tween slide;
    for (const auto& button : _buttons) {
        // A slide left over from an earlier call would otherwise fight with the new start position
        // and alpha.
        killTweensOf(button);
        button->setX(button->width() / 2);
        button->setAlpha(0);
        // With four buttons the delays are 0, 0.15, 0.3 and 0.45 s, so the last one arrives after
        // 0.75 s.
        slide = tween(button, SLIDE).delay(delay).x(0).alpha(1);
        delay += SLIDE_STAGGER;
    }
    // The variable now holds the last button's tween, the one that ends latest.
    slide.then(onArrived);
}

void GameButtonGroup::creatEffAni() {
    // The setting governs the halls' glints and their repetition; play-now gets its glint either
    // way.
    if (runtimeInfo().playEff()) {
        playHallGlints();
        _glintCycle.restart();
    }
    _playNowGlint->showMovieClip(GLINT_FPS);
}

void GameButtonGroup::playHallGlints() {
    for (std::size_t i = 0; i < _hallGlints.size(); ++i) {
        // Ends the previous cycle's run before the clip is shown again with its delay. The index
        // serves both lists, so _hallGlints must keep the order of HALLS.
        _hallGlints[i]->stopMC(false);
        _hallGlints[i]->showMovieClip(GLINT_FPS, false, HALLS[i].glintDelay);
    }
}

void GameButtonGroup::removeEff() {
    // The timer goes first, since a later tick would bring the halls' glints back.
    _glintCycle.stop();
    for (const auto& glint : _hallGlints)
        glint->removeMC();
    _playNowGlint->removeMC();
}

} // namespace cardora

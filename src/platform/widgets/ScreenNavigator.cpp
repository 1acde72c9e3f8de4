#include "platform/widgets/ScreenNavigator.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Canvas.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Screen.h"

#include <algorithm>

namespace cardora {

ScreenNavigator::ScreenNavigator() {
    stage().backPressed.add({this, [this] { forwardKey(&Screen::onBackKey); }});
    stage().menuPressed.add({this, [this] { forwardKey(&Screen::onMenuKey); }});
}

void ScreenNavigator::addScreen(const QString& id, const Ref<Screen>& screen,
                                const std::vector<Transition>& transitions) {
    _screens[id] = {.maker = {}, .transitions = {}, .screen = screen};
    lead(*screen, transitions);
}

void ScreenNavigator::addScreen(const QString& id, Maker maker, std::vector<Transition> transitions) {
    Entry& entry =
        _screens[id] = {.maker = std::move(maker), .transitions = std::move(transitions), .screen = {}};
    make(entry);
}

Ref<Screen> ScreenNavigator::screen(const QString& id) const {
    const auto found = _screens.find(id);
    return found == _screens.end() ? nullptr : found->second.screen;
}

void ScreenNavigator::make(Entry& entry) {
    entry.screen = entry.maker();
    lead(*entry.screen, entry.transitions);
}

void ScreenNavigator::lead(Screen& screen, const std::vector<Transition>& transitions) {
    for (const auto& transition : transitions) {
        // Only from the screen on the stage, not from one let go that has yet to be destroyed.
        const auto leadOn = [this, from = &screen, target = transition.target] {
            if (_active.get() == from)
                showScreen(target);
        };
        screen.addEventListener(transition.event, {this, leadOn});
    }
}

void ScreenNavigator::letGoOfMadeScreens() {
    finishFade();
    if (_active && _screens[_activeId].maker) {
        if (_standIn)
            _standIn->dispose();
        _standIn = pictureOf(*_active);
        _active->releasePictures();
        removeChild(std::exchange(_active, nullptr));
        _activeId.clear();
    }
    for (auto& [id, entry] : _screens) {
        if (entry.maker) {
            std::exchange(entry.screen, nullptr)->onLetGo();
            make(entry);
        }
    }
}

void ScreenNavigator::decodeAhead(const QString& id) {
    const auto later = screen(id);
    if (!later || later == _active)
        return;
    forgetDecodingAhead();
    _aheadId = id;
    for (const auto& [picture, size] : later->picturesOnArrival()) {
        picture->decodeAhead(size);
        _ahead.push_back(picture);
    }
}

bool ScreenNavigator::isDecodedAhead(const QString& id) const {
    return id != _aheadId || std::ranges::all_of(_ahead, &Texture::isDecodedAhead);
}

// What the screen did not draw by the end of its fade, it does not show as it arrives.
void ScreenNavigator::forgetDecodingAhead() {
    for (const auto& picture : _ahead)
        picture->forgetDecodingAhead();
    _aheadId.clear();
    _ahead.clear();
}

void ScreenNavigator::showScreen(const QString& id) {
    const auto entering = screen(id);
    if (!entering || entering == _active)
        return;
    finishFade();
    if (id != _aheadId)
        forgetDecodingAhead();

    const auto leaving = std::exchange(_active, entering);
    _activeId = id;
    const bool fades = leaving || _standIn;
    if (leaving) {
        beginFade(leaving);
    } else if (_standIn) {
        _fadingPicture = std::exchange(_standIn, nullptr);
        fadePicture();
    }
    entering->setSize(stage().size());
    addChildAt(entering, 0);

    // Its added-to-stage handlers may have moved on to yet another screen.
    if (_active != entering)
        return;
    transitionStarted.emit();
    if (!fades)
        transitionCompleted.emit();
}

// The old screen fades as one picture: that is cheap, and its layers do not shine through each other.
void ScreenNavigator::beginFade(const Ref<Screen>& leaving) {
    _fadingPicture = pictureOf(*leaving);
    _leaving = leaving;
    _leaving->setVisible(false);
    _leaving->releasePictures();
    fadePicture();
}

// Unseen through the fade, the old screen lets its pictures go, and the frame before lets go of them too,
// before the new screen's are made; what the painter keeps of the last frame goes before the picture is made.
Ref<DisplayObject> ScreenNavigator::pictureOf(Screen& screen) {
    stage().repaintWhole();
    const auto picture = Canvas::picture(screen, stage().localBounds().toRect(), QImage::Format_RGB32);
    auto shown = add<Image>(Texture::fromImage(picture));
    shown->setTouchable(false);
    return shown;
}

void ScreenNavigator::fadePicture() {
    tween(_fadingPicture, _fadeDuration).alpha(0).then({this, &ScreenNavigator::finishFade});
}

void ScreenNavigator::finishFade() {
    if (!_fadingPicture)
        return;
    forgetDecodingAhead();
    std::exchange(_fadingPicture, nullptr)->dispose();
    if (const auto leaving = std::exchange(_leaving, nullptr)) {
        leaving->setVisible(true);
        removeChild(leaving);
    }
    transitionCompleted.emit();
}

void ScreenNavigator::forwardKey(void (Screen::*handler)()) const {
    if (const auto active = activeScreen())
        (*active.*handler)();
}

} // namespace cardora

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
    _screens[id] = screen;
    for (const auto& transition : transitions) {
        screen->addEventListener(transition.event, {this, [this, id, target = transition.target] {
                                                        if (id == _activeId)
                                                            showScreen(target);
                                                    }});
    }
}

Ref<Screen> ScreenNavigator::screen(const QString& id) const {
    const auto found = _screens.find(id);
    return found == _screens.end() ? nullptr : found->second;
}

void ScreenNavigator::decodeAhead(const QString& id) {
    const auto later = screen(id);
    if (!later || id == _activeId)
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
    if (!entering || id == _activeId)
        return;
    finishFade();
    if (id != _aheadId)
        forgetDecodingAhead();

    const auto leaving = activeScreen();
    _activeId = id;
    if (leaving)
        beginFade(leaving);
    entering->setSize(stage().size());
    addChildAt(entering, 0);

    // Its added-to-stage handlers may have moved on to yet another screen.
    if (activeScreen() != entering)
        return;
    transitionStarted.emit();
    if (!leaving)
        transitionCompleted.emit();
}

// The old screen fades as one picture: that is cheap, and its layers do not shine through each other.
void ScreenNavigator::beginFade(const Ref<Screen>& leaving) {
    // Unseen through the fade, the old screen lets its pictures go, and the frame before lets go of them
    // too, before the new screen's are made; what the painter keeps of the last frame goes before the
    // picture is made.
    stage().repaintWhole();
    const auto picture = Canvas::picture(*leaving, stage().localBounds().toRect(), QImage::Format_RGB32);
    _fadingPicture = add<Image>(Texture::fromImage(picture));
    _fadingPicture->setTouchable(false);
    _leaving = leaving;
    _leaving->setVisible(false);
    _leaving->releasePictures();
    tween(_fadingPicture, _fadeDuration).alpha(0).then({this, &ScreenNavigator::finishFade});
}

void ScreenNavigator::finishFade() {
    const auto leaving = std::exchange(_leaving, nullptr);
    if (!leaving)
        return;
    forgetDecodingAhead();
    std::exchange(_fadingPicture, nullptr)->dispose();
    leaving->setVisible(true);
    removeChild(leaving);
    transitionCompleted.emit();
}

void ScreenNavigator::forwardKey(void (Screen::*handler)()) const {
    if (const auto active = activeScreen())
        (*active.*handler)();
}

} // namespace cardora

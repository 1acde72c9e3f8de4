#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <map>

namespace cardora {

class Screen;
class Texture;

/// Shows one of its screens at a time and fades between them. A screen is kept for the run, or kept until the
/// navigator lets go of the screens that makers made, when each is made anew.
class ScreenNavigator : public Sprite {
public:
    /// An event that a screen dispatches on itself, and the screen that it leads to.
    struct Transition {
        Event<> event;
        QString target;
    };
    using Maker = std::function<Ref<Screen>()>;

    ScreenNavigator();

    /// After the new screen's added-to-stage handlers, and at the end of the fade.
    Signal<> transitionStarted;
    Signal<> transitionCompleted;

    /// A screen kept for the run.
    void addScreen(const QString& id, const Ref<Screen>& screen,
                   const std::vector<Transition>& transitions = {});
    /// A screen that the maker makes at once, and again whenever `letGoOfMadeScreens` lets go of it.
    void addScreen(const QString& id, Maker maker, std::vector<Transition> transitions = {});

    /// Lets go of every screen that a maker made, each told so (`Screen::onLetGo`), and has each made anew,
    /// so that what is told to a screen before it first shows finds it. One on the stage leaves it at once,
    /// and a picture of it stands until the next screen to be shown fades in beneath it.
    void letGoOfMadeScreens();
    void setFadeDuration(Duration duration) { _fadeDuration = duration; }

    /// On return the new screen is on the stage and active; the old one stays on the stage through the fade.
    /// An unknown id, or the active screen itself, changes nothing.
    void showScreen(const QString& id);

    [[nodiscard]] const QString& activeScreenID() const { return _activeId; }
    /// Null while the picture of a screen that was let go stands.
    [[nodiscard]] const Ref<Screen>& activeScreen() const { return _active; }

    /// Null when there is no such screen.
    [[nodiscard]] Ref<Screen> screen(const QString& id) const;

    [[nodiscard]] bool isTransitioning() const { return _fadingPicture != nullptr; }

    /// Starts decoding the pictures that the screen shows as it arrives beside the main thread, for a caller
    /// that shows it once `isDecodedAhead` says so, under a shade of its own. Showing another screen lets
    /// them go, and so does the end of this one's fade, of those that it has not drawn by then.
    void decodeAhead(const QString& id);

    /// Whether the pictures that `decodeAhead` started for that screen are ready, or none were started.
    [[nodiscard]] bool isDecodedAhead(const QString& id) const;

private:
    struct Entry {
        /// None for a screen of the run's.
        Maker maker;
        std::vector<Transition> transitions;
        Ref<Screen> screen;
    };

    void make(Entry& entry);
    void lead(Screen& screen, const std::vector<Transition>& transitions);
    [[nodiscard]] Ref<DisplayObject> pictureOf(Screen& screen);
    void beginFade(const Ref<Screen>& leaving);
    void fadePicture();
    void finishFade();
    void forgetDecodingAhead();
    void forwardKey(void (Screen::*handler)()) const;

    std::map<QString, Entry> _screens;
    /// The screen whose pictures are being decoded ahead, and those pictures.
    QString _aheadId;
    std::vector<Ref<Texture>> _ahead;
    QString _activeId;
    Ref<Screen> _active;
    Duration _fadeDuration{};
    Ref<Screen> _leaving;
    Ref<DisplayObject> _fadingPicture;
    /// The picture of a screen let go, which fades as the next one is shown.
    Ref<DisplayObject> _standIn;
};

} // namespace cardora

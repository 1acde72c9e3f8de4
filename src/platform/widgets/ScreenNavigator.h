#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace cardora {

class Screen;
class Texture;

/// Shows one of its screens at a time and fades between them. Screens are kept while they are not shown.
class ScreenNavigator : public Sprite {
public:
    /// An event that a screen dispatches on itself, and the screen that it leads to.
    struct Transition {
        Event<> event;
        QString target;
    };

    ScreenNavigator();

    /// After the new screen's added-to-stage handlers, and at the end of the fade.
    Signal<> transitionStarted;
    Signal<> transitionCompleted;

    void addScreen(const QString& id, const Ref<Screen>& screen,
                   const std::vector<Transition>& transitions = {});
    void setFadeDuration(Duration duration) { _fadeDuration = duration; }

    /// On return the new screen is on the stage and active; the old one stays on the stage through the fade.
    /// An unknown id, or that of the active screen, changes nothing.
    void showScreen(const QString& id);

    [[nodiscard]] const QString& activeScreenID() const { return _activeId; }
    [[nodiscard]] Ref<Screen> activeScreen() const { return screen(_activeId); }

    /// Null when there is no such screen.
    [[nodiscard]] Ref<Screen> screen(const QString& id) const;

    [[nodiscard]] bool isTransitioning() const { return _leaving != nullptr; }

    /// Starts decoding the pictures that the screen shows as it arrives beside the main thread, for a caller
    /// that shows it once `isDecodedAhead` says so, under a shade of its own. Showing another screen lets
    /// them go, and so does the end of this one's fade, of those that it has not drawn by then.
    void decodeAhead(const QString& id);

    /// Whether the pictures that `decodeAhead` started for that screen are ready, or none were started.
    [[nodiscard]] bool isDecodedAhead(const QString& id) const;

private:
    void beginFade(const Ref<Screen>& leaving);
    void finishFade();
    void forgetDecodingAhead();
    void forwardKey(void (Screen::*handler)()) const;

    std::map<QString, Ref<Screen>> _screens;
    /// The screen whose pictures are being decoded ahead, and those pictures.
    QString _aheadId;
    std::vector<Ref<Texture>> _ahead;
    QString _activeId;
    Duration _fadeDuration{};
    Ref<Screen> _leaving;
    Ref<DisplayObject> _fadingPicture;
};

} // namespace cardora

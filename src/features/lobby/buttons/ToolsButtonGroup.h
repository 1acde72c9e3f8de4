#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class VXAnimation;
class VXButton;

/// The main page's tool bar: shop, games, friends, mail with its unread badge, and the list of the rest.
class ToolsButtonGroup : public Sprite {
public:
    /// Dispatched on the bar for the two drop-down buttons, with the button's horizontal centre.
    static constexpr Event<double> TRIGGERED_GAME{"game_triggered"};
    static constexpr Event<double> TRIGGERED_BTNLIST{"btnList_triggered"};

    ToolsButtonGroup();

    /// The shop's glint, which repeats until it is stopped.
    void creatEffAni();
    void playEff();
    void stopEff();

private:
    Ref<VXButton> addDropDownButton(const QString& picture, Event<double> event);
    void addBadge(VXButton& mail);
    void onMailboxLoaded(int unread);

    Ref<Image> _badge;
    Ref<VXAnimation> _shopGlint;
    Timer _glintCycle;
};

} // namespace cardora

#pragma once

#include "ui/tabs/SteerableTabBar.h"

namespace cardora {

/// The tab bar of the halls, which a swipe across the screen also turns. It forgets its choice off the stage.
class HallTabBar final : public SteerableTabBar {
public:
    /// Swipes on `parent` change the tab.
    explicit HallTabBar(const QStringList& textArray = {}, DisplayObject* parent = nullptr);

    void setBtnText(const QStringList& textArr) override;

    /// Switches swiping on or off.
    void setTouchGotoTab(bool enable = true) { _swipes = enable; }

protected:
    void styleTab(Button& tab, bool isChosen) const override;

private:
    void onParentTouched(const Touch& touch);

    bool _swipes = true;
};

} // namespace cardora

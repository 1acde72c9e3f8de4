#pragma once

#include "ui/tabs/SteerableTabBar.h"

namespace cardora {

/// The tall tab bar of the bank and the gift pop-ups. Three tabs fill a pop-up's width; fewer make a shorter
/// bar.
class TabNavigator final : public SteerableTabBar {
public:
    /// `popUpWidth` is in screen pixels.
    explicit TabNavigator(double popUpWidth, const QStringList& textArray = {});

    void setBtnText(const QStringList& textArr) override;

protected:
    void styleTab(Button& tab, bool isChosen) const override;

private:
    double _tabWidth;
};

} // namespace cardora

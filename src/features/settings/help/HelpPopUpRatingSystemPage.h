#pragma once

#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class NewCommonTabBar;
class ScrollContainer;
class Xml;

/// The levels, under two inner tabs: how experience is earned, and the table of levels with what each needs
/// and pays. Everything comes from the help text; it is built once, when it first reaches the stage.
class HelpPopUpRatingSystemPage : public Control {
public:
    /// In screen pixels.
    HelpPopUpRatingSystemPage(double width, double height);

    /// Shows that tab at once, without the selector's slide.
    void setRightTabBarIndex(int index);

protected:
    void initialize() override;
    void draw() override;

private:
    [[nodiscard]] Ref<ScrollContainer> makeList(double gap);
    void addExperience(const Xml& page);
    void addLevels(const Xml& page);
    void onEnterStage();
    void showLists();
    void showSelectedTab();

    QSizeF _size;
    Ref<NewCommonTabBar> _tabBar;
    std::array<Ref<ScrollContainer>, 2> _lists;
    std::array<Ref<DisplayObject>, 2> _shades;
};

} // namespace cardora

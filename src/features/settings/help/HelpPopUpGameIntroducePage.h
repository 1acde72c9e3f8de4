#pragma once

#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class NewCommonTabBar;
class ScrollContainer;
class Xml;

/// How to play, under four inner tabs: the ten hand ranks as pictures, the rules with an illustrated
/// showdown, the betting and the terms. It is built once, when it first reaches the stage.
class HelpPopUpGameIntroducePage : public Control {
public:
    static constexpr int TAB_COUNT = 4;

    /// In screen pixels.
    HelpPopUpGameIntroducePage(double width, double height);

    /// Shows that tab at once, without the selector's slide.
    void setRightTabBarIndex(int index);

protected:
    void initialize() override;

private:
    [[nodiscard]] Ref<ScrollContainer> addArea(double top, double height, bool isBoxed);
    void addHandRanks();
    void addRules(const Xml& page);
    void addSections(const Xml& page);
    void showSelectedTab();

    QSizeF _size;
    Ref<NewCommonTabBar> _tabBar;
    std::array<Ref<Sprite>, TAB_COUNT> _contents;
};

} // namespace cardora

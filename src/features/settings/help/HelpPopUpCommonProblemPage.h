#pragma once

#include "features/settings/help/ProblemListRender.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/List.h"

#include <array>

namespace cardora {

class NewCommonTabBar;

/// The common questions of the help pop-up, grouped under tabs; each question unfolds its answer.
class HelpPopUpCommonProblemPage : public Control {
public:
    /// In screen pixels.
    HelpPopUpCommonProblemPage(double width, double height);

protected:
    void initialize() override;
    void draw() override;

private:
    void readContent();
    void onTabChange(int index);

    QSizeF _size;
    Ref<NewCommonTabBar> _tabBar;
    Ref<List<ProblemItem>> _list;
    std::array<Ref<DisplayObject>, 2> _shades;
    std::vector<std::vector<ProblemItem>> _categories;
};

} // namespace cardora

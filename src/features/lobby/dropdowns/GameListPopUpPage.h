#pragma once

#include "domain/Lists.h"
#include "features/lobby/dropdowns/DropDownPage.h"

namespace cardora {

class PageIndicator;
class ScrollContainer;
struct ActivityVO;

/// The drop-down of the tool bar's games button: the activities' tiles, two to a page.
class GameListPopUpPage : public DropDownPage {
public:
    explicit GameListPopUpPage(Sprite& screen);

protected:
    void initialize() override;

private:
    void addTiles(const RecordList<ActivityVO>& activities);
    void openActivity(const Ref<ActivityVO>& activity);

    Ref<ScrollContainer> _row;
    Ref<PageIndicator> _dots;
};

} // namespace cardora

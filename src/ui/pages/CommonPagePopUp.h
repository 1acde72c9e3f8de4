#pragma once

#include "platform/widgets/ToggleGroup.h"
#include "ui/pages/PageFrame.h"
#include "ui/pages/PageTabGroupData.h"

namespace cardora {

class PageTabGroup;

/// The page pop-up with a column of tabs. A subclass builds one page for each tab, and puts the selected one
/// into `mainContent` in `onToggleGroup`.
class CommonPagePopUp : public PageFrame {
public:
    /// The sizes are in design pixels. Tabs are numbered through all groups.
    CommonPagePopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV,
                    double defaultWidth = 940, double defaultHeight = 572);

    void show();
    void hide() { removeFromParent(); }

    /// The tab that every later showing starts on, whichever the player looked at last. Out of range it is
    /// the first.
    void setCurrentTab(int tab);
    [[nodiscard]] int tabGroupNum() const;

protected:
    /// Overrides call these first.
    void initialize() override;
    void draw() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    virtual void onToggleGroup();

    /// The groups of tabs, which a subclass may still change before `initialize`.
    [[nodiscard]] std::vector<PageTabGroupData>& tabGroupData() { return _tabGroupData; }

    /// Where the tab column starts, in screen pixels.
    int LEFT_TOP_PADDING;
    int _currentTab = 0;
    ToggleGroup toggleGroup;

private:
    void moveMarker();

    std::vector<PageTabGroupData> _tabGroupData;
    std::vector<Ref<PageTabGroup>> _tabGroups;
    Ref<NineSliceImage> _vernierIcon;
};

} // namespace cardora

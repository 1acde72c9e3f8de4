/*
 * Shows the activity centre and keeps its tabs in step with the server's list. Each time the page
 * is added to the stage it posts a request, and onList() compares the answer with the last
 * accepted text, replacing the tabs only when it differs. Selecting a tab hands its activity to
 * the content, which hangs in the page holder as long as there is an activity to show. The close
 * button's handler lives from one adding to the stage to the next removal.
 */
#include "features/activity/centre/ActivityNewestPopupPage.h"

#include "domain/ModelKeys.h"
#include "domain/activity/ActivityEntry.h"
#include "domain/activity/ActivityNewestVO.h"
#include "features/activity/centre/NewestContent.h"
#include "features/activity/centre/NewestTabBar.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/popups/PopUpGrowth.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double EDGE = 16;
constexpr double TAB_ROW = 112;
constexpr SlicedSkin BACK_SKIN{"activity_center_page_bakcground_back", {10, 10, 4, 4}};
constexpr SlicedSkin UP_SKIN{"activity_center_page_bakcground_up", {10, 10, 4, 4}};

constexpr PopUpGrowth GROWTH{.opening = 0.5s, .openingDelay = 0.05s, .closing = 0.3s, .closedScale = 0.4};

constexpr QSizeF FRAME = ActivityNewestPopupPage::SIZE;
// The 900 by 550 frame gives the page 868 by 390 at (16, 16), which ends at 406. After a gap of 16
// the tabs run from 422 to 534, leaving 16 below.
constexpr QRectF PAGE{EDGE, EDGE, FRAME.width() - 2 * EDGE, FRAME.height() - 3 * EDGE - TAB_ROW};
constexpr QRectF TABS{EDGE, FRAME.height() - TAB_ROW - EDGE, FRAME.width() - 2 * EDGE, TAB_ROW};

// Each element yields one record in the list's order, so a tab's index is also its place in the
// reply.
RecordList<ActivityNewestVO> activitiesOf(const Value& list) {
    RecordList<ActivityNewestVO> activities;
    for (const Value& each : list.items()) {
        activities.push_back(make<ActivityNewestVO>());
        activities.back()->parseObeject(each);
    }
    return activities;
}

} // namespace

ActivityNewestPopupPage::ActivityNewestPopupPage() {
    setSize(layoutScale(SIZE));
    addedToStage.add({this, &ActivityNewestPopupPage::onAddedToStage});
    // Undoes what onAddedToStage() attaches, so that reopening the page does not rely on a handler
    // left from the last time.
    removedFromStage.add({this, [this] {
                              _closeButton->triggered.remove({this, &ActivityNewestPopupPage::hide});
                          }});
}

void ActivityNewestPopupPage::initialize() {
    PopUp::initialize();
    BACK_SKIN.addTo(*this, QRectF({}, size()));
    UP_SKIN.addTo(*this, layoutScale(PAGE));
    _closeButton = makeCloseButton();
    _closeButton->setName("close");
    addChild(_closeButton);
    _closeButton->setPosition(width() - _closeButton->width() / 2, -_closeButton->height() / 2);

    _pageHolder = add<Sprite>();
    // Made but not yet attached: onTabChange() puts it into the holder once an activity is
    // selected.
    _content =
        make<NewestContent>(Callback<>{this, &ActivityNewestPopupPage::hide}, layoutScale(PAGE).size());
    _content->setPosition(layoutScale(PAGE.topLeft()));
    _tabBar = add<NewestTabBar>(layoutScale(TABS).size());
    _tabBar->setPosition(layoutScale(TABS.topLeft()));
    _tabBar->changed.add({this, &ActivityNewestPopupPage::onTabChange});
    centerPivot();
}

void ActivityNewestPopupPage::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    // Makes sure that initialize() has run before `_content` is used on the next line.
    validate();
    _content->setScrollPosition(0);
    GROWTH.open(*this);
}

void ActivityNewestPopupPage::hide() {
    GROWTH.close(*this);
}

void ActivityNewestPopupPage::onAddedToStage() {
    _closeButton->triggered.add({this, &ActivityNewestPopupPage::hide});
    // With a list from an earlier opening the old tabs stay in view while the request runs, so the
    // spinner is for the first load.
    if (!_lastList)
        JuhuaAndHintManager::showJuhua(*this);
    const Callback<> failed{this, [this] { onList(); }};
    httpService().POST({{"mod", "act"}, {"act", "list"}}, {this, &ActivityNewestPopupPage::onList}, failed,
                       failed);
    // Turns tabs that are already there at once. The index is kept, since onList() must select it
    // again if it replaces them.
    if (toTabIndex != -1)
        _tabBar->setSelectedIndex(toTabIndex);
}

// A failed request comes here with an empty text. A text that does not parse brings the network
// notice when no list was ever accepted, and otherwise leaves the old tabs standing without a
// word.
void ActivityNewestPopupPage::onList(const QString& text) {
    if (_lastList == text)
        return;
    JuhuaAndHintManager::clear(*this);
    const Value list = Value::parse(text);
    if (!list.exists()) {
        if (!_lastList)
            Utils::badNetworkHandler();
        return;
    }
    if (!list.isArray())
        return;
    // Remembered only after the array check, so a refused reply never becomes the text that later
    // ones are compared with.
    _lastList = text;
    _tabBar->setDataProvider(activitiesOf(list));
    if (list.items().empty())
        model().setData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE, {});
    // An index of 2 selects the third tab and goes back to -1, so it serves one changed list; -1
    // selects the first.
    _tabBar->setSelectedIndex(toTabIndex == -1 ? 0 : std::exchange(toTabIndex, -1));
}

void ActivityNewestPopupPage::onTabChange(const Ref<ActivityNewestVO>& activity) {
    _content->setData(activity);
    if (activity && !_content->parent())
        _pageHolder->addChild(_content);
    else if (!activity)
        _content->removeFromParent();
}

} // namespace cardora

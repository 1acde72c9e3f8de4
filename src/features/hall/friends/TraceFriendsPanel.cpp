/*
 * Builds a popup with a title, a list of friends and a skip bar under it, and fits its height to
 * the number of rows. The constructor creates the parts, and setList does all sizing that depends
 * on the rows, so it can be called again with another list. A tap on a row or on the skip bar ends
 * in the same event, with a room from the row and with no room from the bar.
 */
#include "features/hall/friends/TraceFriendsPanel.h"

#include "domain/UIEventNames.h"
#include "features/hall/friends/TraceFriendsItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/Skins.h"
#include "ui/pages/DecoratedTitle.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF ROW = TraceFriendsItemRender::SIZE;
constexpr double WIDTH = 820;
constexpr double TITLE_HEIGHT = 88;
constexpr double TITLE_DROP = 12;
constexpr double ORNAMENT_GAP = 14;
// Centres the rows across the panel: (820 - 750) / 2 leaves 35 on each side.
constexpr QPointF LIST_POSITION{(WIDTH - ROW.width()) / 2, 100};
// A row of 118 and the 10 below it.
constexpr double ROOM_PER_ROW = 128;
/// As many as leave the title and the skip bar on a screen of 720; more rows scroll.
constexpr int MOST_ROWS = 3;
constexpr double SKIP_BAR_RAISE = 10;
constexpr double BOTTOM_ROOM = 40;

} // namespace

TraceFriendsPanel::TraceFriendsPanel() {
    _background = Skins::popPanelBg.addTo(*this);
    addTitle();

    _list = add<List<TracedFriend>>(rowsOf<TraceFriendsItemRender>);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Off);
    _list->setItemSize(layoutScale(ROW));
    _list->setPosition(layoutScale(LIST_POSITION));

    addSkipBar();
    // Comes last because setList works on the background, the list and the skip bar, which must
    // all exist by then.
    setList({});
}

void TraceFriendsPanel::addTitle() {
    const auto title =
        add<DecoratedTitle>(Localization::getText("NEW_HALL.TRACE_FRIENDS_TITLE"),
                            textStyles().newHallTraceFriendsTitleFmt, "popPanelTitleDec", ORNAMENT_GAP);
    placeIn(*title, layoutScale(QRectF(0, TITLE_DROP, WIDTH, TITLE_HEIGHT)));
}

void TraceFriendsPanel::addSkipBar() {
    const QRectF area({}, layoutScale(ROW));
    _skipBar = add<Sprite>();
    _skipBar->touched.add({this, &TraceFriendsPanel::onSkipBarTouched});
    TraceFriendsItemRender::BACKGROUND.addTo(*_skipBar, area);
    const QString text = Localization::getText("NEW_HALL.TRACE_FRIENDS_IGNORE");
    placeIn(*_skipBar->add<Label>(text, textStyles().newHallBringNumFmt), area);
}

void TraceFriendsPanel::setList(std::vector<TracedFriend> users) {
    // The size is read here and in the next line, before the vector is moved into the list.
    const bool scrolls = std::ssize(users) > MOST_ROWS;
    // Two friends give 2 * 128 = 256. Five friends are capped at three rows, 3 * 128 = 384, and
    // the list scrolls.
    const double listHeight = ROOM_PER_ROW * double(std::min<std::ptrdiff_t>(std::ssize(users), MOST_ROWS));
    _list->setItems(std::move(users));
    _list->setScrollPolicy(ScrollPolicy::Off, scrolls ? ScrollPolicy::On : ScrollPolicy::Off);
    // The skip bar covers the gap under the last row.
    _list->setSize(layoutScale(QSizeF(ROW.width(), listHeight - SKIP_BAR_RAISE)));
    // A refilled list starts at its top, not where the previous friends were scrolled to.
    _list->scrollTo({});
    _skipBar->setPosition(layoutScale(LIST_POSITION + QPointF(0, listHeight - SKIP_BAR_RAISE)));

    // With two friends this is 88 + 256 + 118 + 40 = 502: the title, the rows, the skip bar and
    // the room below it.
    _background->setSize(layoutScale(QSizeF(WIDTH, TITLE_HEIGHT + listHeight + ROW.height() + BOTTOM_ROOM)));
    setSize(_background->size());
}

void TraceFriendsPanel::onSkipBarTouched(const Touch& touch) {
    // Acts when the finger lifts; the earlier phases of the touch are ignored.
    if (!touch.ended())
        return;

    removeFromParent();
    // The empty room is what sets this request apart from a row's, which carries the friend's
    // table.
    context().dispatchEventWith(UIEventNames::QUICK_ENTER_ROOM, std::nullopt);
}

} // namespace cardora

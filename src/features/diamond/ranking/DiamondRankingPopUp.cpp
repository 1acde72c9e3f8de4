/*
 * Builds a two-day ranking pop-up from a skin's look and fills it from the server. Building ends
 * by choosing today's tab; a tab change posts a request that carries its day, and the reply comes
 * back with that day, so a late answer can be told from a current one. An accepted reply first
 * empties the list, then refills the rows, the shared standing and the band's count and place.
 * Skins differ in the look passed in and in the two virtual calls for the list and the activity
 * page.
 */
#include "features/diamond/ranking/DiamondRankingPopUp.h"

#include "features/diamond/DiamondBand.h"
#include "features/diamond/activity/DiamondLook.h"
#include "features/diamond/ranking/RankingLook.h"
#include "framework/Layout.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "ui/buttons/CloseButton.h"
#include "ui/tabs/SteerableTabBar.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double FADE_FROM = 0.5;
constexpr auto FADE = 300ms;
// Design pixels within the pop-up.
constexpr double ZONE_TOP = 34;
constexpr double ZONE_INSET = 8;
constexpr double TABS_IN_ZONE = 8;
constexpr double LIST_NARROWER = 32;
constexpr double LIST_BELOW_TABS = 5;
constexpr double LIST_SHORTER = 16;
constexpr double LIST_GAP = 8;
constexpr double LIST_PADDING = 8;
/// The band's button, in either skin.
constexpr QSizeF BAND_BUTTON{160, 50};
constexpr double BAND_GAP = 10;
constexpr double PHOTO = 65;
// The values of "ret" in a reply: with RANKED the rows are read, with NO_RANKING the list stays
// empty without an error, and other values are reported as a network failure.
constexpr int RANKED = 1;
constexpr int NO_RANKING = 0;

} // namespace

// The look is kept by reference, so it must outlive the pop-up. The base gets the size in design
// pixels; initialize() sets the scaled one.
DiamondRankingPopUp::DiamondRankingPopUp(const RankingLook& look)
    : DiamondPopUp(look.size, FADE_FROM, FADE), _look(look) {}

// Building, at the first showing

void DiamondRankingPopUp::initialize() {
    setSize(layoutScale(_look.size));
    buildFrame();
    // The listener is attached before the first gotoTab(), so that a change announced by that call
    // is heard.
    _tabs->addEventListener(SteerableTabBar::TAB_CHANGE, {this, &DiamondRankingPopUp::onTabChange});
    _tabs->gotoTab(TODAY);
}

void DiamondRankingPopUp::buildFrame() {
    const double width = _look.size.width();
    const double panelHeight = _look.size.height() - _look.panelShortfall;
    _look.panel.addTo(*this, layoutScale(QRectF{0, 0, width, panelHeight}));

    addTitle(_look.title, _look.titleTop, _look.titleLeft, _look.titleRight);
    addCloseButton(*this, layoutScale(QPointF{width, 0}), {this, &DiamondRankingPopUp::hide});

    double tabsTop = layoutScale(_look.tabsTop);
    double listAndTabs = layoutScale(_look.listAndTabsHeight);
    // With a zone, its rectangle replaces both measures of the look. The 720 by 520 look with a
    // shortfall of 80 has a panel 440 high, so the zone is 704 wide and 440 - 34 - 8 = 398 high,
    // and the tabs start at 34 + 8 = 42.
    if (_look.zone) {
        const QRectF zone = layoutScale(
            QRectF{ZONE_INSET, ZONE_TOP, width - 2 * ZONE_INSET, panelHeight - ZONE_TOP - ZONE_INSET});
        _look.zone->addTo(*this, zone);
        tabsTop = zone.top() + layoutScale(TABS_IN_ZONE);
        listAndTabs = zone.height();
    }
    _tabs = _look.makeTabs(layoutScale(width));
    addChild(_tabs);
    // The bar's measured size is needed at once: its height fixes the list's height and top, its
    // width the centring.
    _tabs->validate();
    // The bar's height cancels out of the list's lower edge. In the zone above it is 42 + 5 + 398
    // - 16 = 429, which is 3 design pixels short of the zone's end at 432.
    const double listHeight = listAndTabs - _tabs->height() - layoutScale(LIST_SHORTER);
    _tabs->setPosition(layoutCenter(0, layoutScale(width), _tabs->width()), tabsTop);

    _list = makeList();
    addChild(_list);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::None);
    _list->setLayout({.gap = layoutScale(LIST_GAP), .padding = paddingOf(0, layoutScale(LIST_PADDING))});
    _list->setPosition(layoutScale(LIST_NARROWER / 2),
                       tabsTop + _tabs->height() + layoutScale(LIST_BELOW_TABS));
    _list->setSize(layoutScale(width - LIST_NARROWER), listHeight);

    _band = add<DiamondBand>(_look.activity, QSizeF(width, _look.bandHeight),
                             DiamondBand::Words{.placeCaption = "ACTIVITY.ACT_DIAMOND_WINNER_MY_RANK",
                                                .button = "ACTIVITY.ACT_DIAMOND_WINNER_WIN_A_REWARD",
                                                .photoSize = PHOTO,
                                                .buttonSize = BAND_BUTTON});
    _band->setPosition(0, layoutScale(panelHeight + BAND_GAP));
    _band->button().triggered.add({this, [this] {
                                       hide();
                                       openActivity();
                                   }});
}

// Loading

void DiamondRankingPopUp::onTabChange() {
    load(_tabs->tabSelectedIndex() == TODAY ? TODAY : YESTERDAY);
}

void DiamondRankingPopUp::load(int day) {
    // The day travels in the callback because the chosen tab may have changed by the time the
    // reply arrives.
    httpService().POST({{"mod", "diamond"}, {"act", "rank"}, {"type", day}},
                       {this, [this, day](const QString& text) { onReply(day, text); }});
}

// A reply for a tab that is no longer chosen is dropped: it would fill the other day's rows.
void DiamondRankingPopUp::onReply(int day, const QString& text) {
    if ((_tabs->tabSelectedIndex() == TODAY ? TODAY : YESTERDAY) != day)
        return;
    // Emptying comes before the checks, so a failed reply leaves an empty list rather than the
    // other day's rows, and a second reply for the same day does not double them.
    _rows.clear();
    _list->setItems(_rows);
    if (text.isEmpty())
        return Utils::badNetworkHandler();
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    // A reply without "ret" reads as -1 and so counts as a failure.
    const int ret = reply["ret"].toInt(-1);
    if (ret == RANKED)
        showRows(day, reply);
    else if (ret != NO_RANKING)
        Utils::badNetworkHandler();
    // Count and place are taken whatever "ret" says, so a player sees them even when there is no
    // ranking.
    if (reply.has("diamond"))
        _band->showCount(reply["diamond"].toString());
    if (reply.has("rank"))
        _band->showPlace(reply["rank"]);
}

void DiamondRankingPopUp::showRows(int day, const Value& reply) {
    DiamondVO::Shared& standing = DiamondVO::shared();
    // The standing is shared state and is set before the rows reach the list. Today's ranking puts
    // -1 in both fields, as place and claim belong to yesterday.
    standing.rank = day == TODAY ? -1 : reply["rank"].toInt(-1);
    standing.rankStatus = day == TODAY ? -1 : reply["see"].toInt(-1);
    for (const Value& row : reply["data"].items()) {
        // The type runs opposite to the day constants: today is day 0 but type "1", yesterday is
        // day 1 but type "0".
        _rows.push_back(make<DiamondVO>(DiamondVO{.nick = row["nick"].toString(),
                                                  .diamondNum = row["num"].toNumber(),
                                                  .pictUrl = row["s_picture"].toString(),
                                                  .uid = row["uid"].toInt(),
                                                  .type = day == TODAY ? "1" : "0"}));
    }
    _list->setItems(_rows);
}

} // namespace cardora

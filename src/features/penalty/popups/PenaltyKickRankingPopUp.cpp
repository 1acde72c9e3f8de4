/*
 * Shows the rankings by asking the server for one tab at a time. Both a change of tab and each
 * arrival on the stage lead to requestSelectedTab, which posts the request and marks the list as
 * waiting. onReply then either fills the list or empties it and shows the notice. The list itself
 * holds the current records, so there is no cache per tab and returning to a tab asks again.
 */
#include "features/penalty/popups/PenaltyKickRankingPopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TextResource.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double TABS_NARROWER = 64;
constexpr double TABS_HEIGHT = 60;
constexpr double LIST_NARROWER = 8;
constexpr double LIST_LEFT = 8;
constexpr int RANKED = 1;
constexpr auto DECORATION = "football-popup-title";
constexpr double NOBODY_ALPHA = 0.6;

// Tab 0 asks for rankData, tab 1 for topRank, and tab 2 for rankData with type 1. The order must
// match the titles that tabTitles reads from the localization.
IHttpService::Params requestOf(int tab) {
    IHttpService::Params params{{"mod", "mobileCup"}, {"act", tab == 1 ? "topRank" : "rankData"}};
    if (tab == 2)
        params.emplace_back("type", "1");
    return params;
}

QStringList tabTitles() {
    QStringList titles;
    for (const TextResource& title : Localization::getArray("ACTIVITY.ACT_PENALTY_KICK_RANKING_ITEM"))
        titles << title.getText();
    return titles;
}

PenaltyKickRankRecord recordOf(const Value& row) {
    // Designated initializers have to follow the order in which the record declares its fields.
    return {.rank = row["rank"].toInt(0),
            .nick = row["nick"].toString(),
            .num = row["num"].toString(),
            .uid = row["uid"].toString(),
            .s_picture = row["s_picture"].toString()};
}

} // namespace

PenaltyKickRankingPopUp::PenaltyKickRankingPopUp()
    : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER, DEFAULT_BAND_HEIGHT) {}

// Defined here, where the types behind the Ref members are complete; the header only
// forward-declares them.
PenaltyKickRankingPopUp::~PenaltyKickRankingPopUp() = default;

void PenaltyKickRankingPopUp::initialize() {
    DefaultPopUp::initialize();
    const auto decoration = add<Image>(DECORATION);
    decoration->setTouchable(false);
    decoration->setPosition((POPUP_WIDTH - decoration->width()) / 2, -decoration->height());

    _tabs = add<NewCommonTabBar>(tabTitles(), POPUP_WIDTH - layoutScale(TABS_NARROWER), TABS_HEIGHT);
    // Validated at once because the two centring sums on the next line need the bar's final size.
    _tabs->validate();
    _tabs->setPosition((POPUP_WIDTH - _tabs->width()) / 2, (HEADER_HEIGHT - _tabs->height()) / 2);
    _tabs->addEventListener(TabBar::TAB_CHANGE, {this, [this] { requestSelectedTab(); }});

    _list = add<List<PenaltyKickRankRecord>>(rowsOf<PenaltKickUserItemRender>);
    _list->setSize(POPUP_WIDTH - layoutScale(LIST_NARROWER), POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT);
    _list->setPosition(layoutScale(LIST_LEFT), HEADER_HEIGHT);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fading);

    // Added after the list so that it lies over it, and centred on the list's area rather than on
    // the whole pop-up.
    _nobody =
        add<Label>(Localization::getText("RANKING.NO_RANKING_DATA_HINT"), textStyles().middleLightTextFormat);
    _nobody->setTouchable(false);
    _nobody->setAlpha(NOBODY_ALPHA);
    _nobody->validate();
    _nobody->setPosition(_list->x() + (_list->width() - _nobody->width()) / 2,
                         _list->y() + (_list->height() - _nobody->height()) / 2);
    _nobody->setVisible(false);
}

void PenaltyKickRankingPopUp::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    requestSelectedTab();
}

const std::vector<PenaltyKickRankRecord>& PenaltyKickRankingPopUp::rows() const {
    // This is the list's own storage, so the next accepted reply changes what the caller sees.
    return _list->items();
}

void PenaltyKickRankingPopUp::requestSelectedTab() {
    const int tab = std::max(_tabs->tabSelectedIndex(), 0);
    // The tab is captured with the request, so the reply can be compared with the tab selected
    // when it arrives.
    httpService().POST(requestOf(tab), {this, [this, tab](const QString& text) { onReply(tab, text); }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    JuhuaAndHintManager::showJuhua(*_list);
}

void PenaltyKickRankingPopUp::onReply(int tab, const QString& text) {
    // If tab 0 is asked for and the user moves to tab 2, the late reply for tab 0 stops here and
    // leaves the list to the request for tab 2.
    if (text.isEmpty() || tab != _tabs->tabSelectedIndex())
        return;
    const Value reply = Value::parse(text);
    if (reply.isObject() && reply["ret"].number() && reply["ret"].toInt(0) == RANKED &&
        reply["data"].exists()) {
        std::vector<PenaltyKickRankRecord> rows;
        for (const Value& row : reply["data"].items())
            rows.push_back(recordOf(row));
        // Emptiness has to be read before the rows are moved into the list on the next line.
        _nobody->setVisible(rows.empty());
        _list->setItems(std::move(rows));
        return JuhuaAndHintManager::clear(*_list);
    }
    // A refused or malformed reply also removes the rows of the tab shown before, which would
    // otherwise pass for this tab's ranking.
    _list->clear();
    _nobody->setVisible(true);
    JuhuaAndHintManager::showHint(*_list, Localization::getText("RANKING.NO_RANKING_DATA_HINT"), false);
}

} // namespace cardora

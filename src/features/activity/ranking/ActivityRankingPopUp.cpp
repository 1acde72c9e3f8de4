/*
 * Shows a spinner in the tournament frame until a ranking or a failure comes in. A ranking may
 * arrive before the pop-up is initialized, so showRanking keeps an early one in _pending and
 * initialize shows it as its last step. Both outcomes end the wait through stopWaiting, and
 * isWaiting reads the spinner's place in the display tree instead of a flag.
 */
#include "features/activity/ranking/ActivityRankingPopUp.h"

#include "domain/activity/ActivityRankingVO.h"
#include "features/activity/ranking/ActivityRankingItemRender.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/effects/Juhua.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double LIST_PADDING = 2;
constexpr double SIDE = 16;
constexpr Duration BAR_FADE = 0.8s;

} // namespace

ActivityRankingPopUp::ActivityRankingPopUp() : MatchCommonPopUp(SIZE.width(), SIZE.height(), HEADER) {}

void ActivityRankingPopUp::initialize() {
    MatchCommonPopUp::initialize();
    titleLabel->setText(_title);
    pokerBg->removeFromParent();

    const double padding = layoutScale(LIST_PADDING);
    _list = add<List<Ref<ActivityRankingVO>>>(rowsOf<ActivityRankingItemRender>);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fading, BAR_FADE);
    _list->setLayout({.padding = paddingOf(padding, padding)});
    // The list gets the height that the header, the bottom and one padding leave.
    fitTo(*_list, {layoutScale(SIDE), HEADER_HEIGHT + padding, POPUP_WIDTH - 2 * layoutScale(SIDE),
                   POPUP_HEIGHT - (HEADER_HEIGHT + BOTTOM_HEIGHT + padding)});

    _spinner = add<Juhua>();
    _spinner->setPosition(POPUP_WIDTH / 2.0,
                          HEADER_HEIGHT + (POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT) / 2);
    // Needs the list and the spinner, so it runs last; the exchange empties _pending before the
    // call.
    if (_pending)
        showRanking(*std::exchange(_pending, std::nullopt));
}

void ActivityRankingPopUp::showRanking(const RecordList<ActivityRankingVO>& players) {
    if (!_list) {
        _pending = players;
        return;
    }
    stopWaiting();
    _list->setItems(players);
}

void ActivityRankingPopUp::showFailure() {
    stopWaiting();
    Utils::badNetworkHandler();
}

// False before initialize as well, since there is no spinner yet.
bool ActivityRankingPopUp::isWaiting() const {
    return _spinner && _spinner->parent();
}

void ActivityRankingPopUp::stopWaiting() {
    if (_spinner)
        _spinner->removeFromParent();
}

} // namespace cardora

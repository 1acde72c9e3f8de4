/*
 * Builds the ranking strip, moves it in and out, and fills its list. playButton slides the strip
 * in, and onArrived then dispatches GET_RANKING_LIST; the rankings arrive through the model, where
 * takeRanking watches MHOME_RANKING_DATA. The one ranking kept holds both lists, and _scope
 * decides which of them showList puts on screen.
 */
#include "features/lobby/ranking/UserRanking.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/lobby/HomeRanking.h"
#include "features/lobby/ranking/ChangeHead.h"
#include "features/lobby/ranking/UserRankingRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Check.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/VXAnimation.h"

namespace cardora {

namespace {

/// The panel is the background without the margin that holds the tab.
constexpr double PANEL_WIDTH = UserRanking::SIZE.width() - 45;
constexpr double HEADER_TOP = 25;
// Centred in the panel: 215 - 45 leaves 170, so x is (170 - 120) / 2 = 25.
constexpr QRectF LIST{(PANEL_WIDTH - 120) / 2, 80, 120, 610};
constexpr double ROW_GAP = 14;
constexpr double LIST_PADDING = 4;
constexpr QRectF TAB{178, (UserRanking::SIZE.height() - 120) / 2, 50, 120};
// Slid out, x is 38 - 215 = -177. The tab at 178 then starts at 1, so it stays within reach to
// bring the strip back.
constexpr double SLID_OUT_X = 38 - UserRanking::SIZE.width();

constexpr auto ENTRANCE = 0.3s;
constexpr auto SLIDE = 0.4s;
constexpr int GLINT_FPS = 8;

} // namespace

void UserRanking::initialize() {
    setSize(layoutScale(SIZE));
    add<Image>("main_rank_list_bg");
    addHeader();
    addList();
    addTab();

    // takeRanking writes to _list, so the watch is set once the children exist.
    model().watchData(ModelKeys::MHOME_RANKING_DATA, {this, &UserRanking::takeRanking});
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, &UserRanking::onLoggedIn});
}

void UserRanking::addHeader() {
    // The pictures stand in the order of Scope, World before Friends, because onHeaderTurned casts
    // the event's picture number straight to Scope.
    _header = add<ChangeHead>(QStringList{"main_rank_hand_world", "main_rank_hand_friends"});
    _header->setPosition(layoutCenter(0, layoutScale(PANEL_WIDTH), _header->width()),
                         layoutScale(HEADER_TOP));
    _header->touched.add({this, &UserRanking::onHeaderTouch});
    _header->addEventListener(ChangeHeadEvent::CHANGE_EVENT, {this, &UserRanking::onHeaderTurned});
    _headerGlint = make<VXAnimation>("2002", "phb", this, _header->position());

    const auto right = VXButton::withIcon("main_rank_btn_icon");
    right->setName("turn right");
    right->setPosition(_header->bounds().topRight());
    right->triggered.add({_header.get(), &ChangeHead::turnRight});
    addChild(right);

    const auto mirror = add<Sprite>();
    // Mirrored about the header's left edge, the same icon points the other way and the button
    // extends leftward from there.
    mirror->setScaleX(-1);
    mirror->setPosition(_header->position());
    const auto left = VXButton::withIcon("main_rank_btn_icon");
    left->setName("turn left");
    left->triggered.add({_header.get(), &ChangeHead::turnLeft});
    mirror->addChild(left);
}

void UserRanking::addList() {
    _list = add<List<Ref<RankingVO>>>(rowsOf<UserRankingRender>);
    _list->setLayout(
        {.gap = layoutScale(ROW_GAP), .padding = layoutScale(Padding(0, LIST_PADDING, 0, ROW_GAP))});
    _list->setItemSize(layoutScale(UserRankingRender::SIZE));
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _list->setScrollBars(ScrollBars::None);
    fitTo(*_list, layoutScale(LIST));
}

void UserRanking::addTab() {
    _showCheck = add<Check>("common-transparent-skin");
    fitTo(*_showCheck, layoutScale(TAB));
    _showCheck->setHitArea(QRectF({}, _showCheck->size()));
    _showCheck->changed.add({this, &UserRanking::onShowCheck});
}

void UserRanking::playButton() {
    if (!isOnStage())
        return;
    // A slide begun by onShowCheck may still be running and would compete with the entrance for x.
    killTweensOf(this);
    setX(-width());
    setAlpha(0);
    setVisible(true);
    tween(this, ENTRANCE).x(0).alpha(1).ease(Ease::Linear).then({this, &UserRanking::onArrived});
}

void UserRanking::onArrived() {
    context().dispatchEventWith(CommandEventNames::GET_RANKING_LIST);
    _headerGlint->showMovieClip(GLINT_FPS);
}

// A strip that has yet to slide in asks when it arrives.
void UserRanking::onLoggedIn() {
    if (isVisible())
        context().dispatchEventWith(CommandEventNames::GET_RANKING_LIST);
}

void UserRanking::onShowCheck(bool isSlidOut) {
    tween(this, SLIDE).x(isSlidOut ? layoutScale(SLID_OUT_X) : 0);
}

void UserRanking::onHeaderTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *_header) == TouchHelper::CLICK)
        _header->turnRight();
}

void UserRanking::onHeaderTurned(const ChangeHeadEvent& event) {
    if (std::exchange(_scope, Scope(event._data)) != _scope)
        showList();
}

// The login's end empties the key; a ranking that failed to load within a login leaves the one shown.
void UserRanking::takeRanking(const Ref<HomeRanking>& ranking) {
    if (!ranking && !userData())
        return forgetRanking();
    // The first complete ranking of a login is kept: once _ranking is set, later ones are ignored
    // until forgetRanking clears it. An incomplete one is passed over, and the key's next value is
    // considered afresh.
    if (_ranking || !ranking || !ranking->isComplete())
        return;
    _ranking = ranking;
    showList();
}

void UserRanking::forgetRanking() {
    // _scope is left alone, so the next ranking opens on the list that was last chosen.
    _ranking = nullptr;
    _list->clear();
}

void UserRanking::showList() {
    if (!_ranking)
        return;
    // The chosen list is dereferenced unchecked, which relies on takeRanking storing only a
    // ranking that isComplete.
    _list->setItems(_scope == Scope::World ? *_ranking->money : *_ranking->friends);
    _list->scrollTo({});
}

} // namespace cardora

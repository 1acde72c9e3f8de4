/*
 * Runs a drawer whose origin is the panel's left edge, with the handle hanging to the left of it.
 * Closed, it rests at x = _stageWidth, so only the handle shows; open, it rests one panel width
 * further left. Touches on the handle and on the table's background both go through the drag
 * helper, whose steps lead to open or close. The panel is on the display list, and its data
 * watched, only from the start of a drag or an opening until the closing slide ends.
 */
#include "features/tournaments/room/ranking/TournamentRanking.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentUserVO.h"
#include "domain/match/TournamentVO.h"
#include "features/tabletop/TableScreen.h"
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/effects/Juhua.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PANEL{"tournament-ranking-bg", {16, 64, 16, 16}};
constexpr double PANEL_HEIGHT = 400;
constexpr double TITLE_BAND = 40;
constexpr double TITLE_GAP = 8;
constexpr double TITLE_SCALE = 0.75;
constexpr QRectF LIST_AREA{6, 40, 318, 348};
constexpr QSizeF ROW{312, 70};
constexpr double HANDLE_OVERLAP = 1;
constexpr double ICON_RISE = 4;
constexpr Duration SLIDE = 500ms;

Ref<Sprite> makeTitle() {
    auto title = make<Sprite>();
    const auto left = title->add<Image>("match-title-icon");
    const auto label = title->add<Label>(Localization::getText("HALL.TOURNAMENT_RANKING_TITLE"),
                                         textStyles().largeLightTextFormat);
    const auto right = title->add<Image>("match-title-icon");
    const double gap = layoutScale(TITLE_GAP);
    label->setX(left->width() + gap);
    right->setX(label->bounds().right() + gap);
    left->setY((label->height() - left->height()) / 2);
    right->setY(left->y());
    title->setScale(TITLE_SCALE);
    title->setTouchable(false);
    return title;
}

} // namespace

// The longer side counts as the width, whichever way the stage is turned at this moment.
// _stageWidth has to stay declared ahead of _drag, which is built from it.
TournamentRanking::TournamentRanking(TableScreen& screen)
    : _screen(screen), _stageWidth(std::max(stageWidth(), stageHeight())),
      _drag(_stageWidth, layoutScale(PANEL_WIDTH)) {
    addedToStage.add({this, [this] {
                          _screen.gameBackground().touched.add(
                              {&_whileOnStage, [this](const Touch& touch) { followTouch(touch, false); }});
                      }});
    // The background belongs to the screen, so its listener is dropped on leaving the stage;
    // otherwise each return would add another.
    removedFromStage.add({this, [this] { _whileOnStage.dropCallbacks(); }});
}

void TournamentRanking::initialize() {
    addPanel();
    addHandle();
    setSize(layoutScale(PANEL_WIDTH), layoutScale(PANEL_HEIGHT));
}

void TournamentRanking::addPanel() {
    _panel = make<Sprite>();
    PANEL.addTo(*_panel, {{}, layoutScale(QSizeF(PANEL_WIDTH, PANEL_HEIGHT))});
    const auto title = makeTitle();
    _panel->addChild(title);
    title->centerAt({layoutScale(PANEL_WIDTH) / 2, layoutScale(TITLE_BAND) / 2});

    _list = _panel->add<List<Ref<TournamentUserVO>>>(rowsOf<TournamentRankingItemRender>);
    _list->setItemSize(layoutScale(ROW));
    const QRectF area = layoutScale(LIST_AREA);
    _list->setPosition(area.topLeft());
    _list->setSize(area.size());
    // Only made here: attachPanel puts it over the list and showPlayers takes it off.
    _spinner = make<Juhua>();
}

void TournamentRanking::addHandle() {
    _handle = add<Sprite>();
    const auto back = _handle->add<Image>("slot-side-btn-bg");
    const auto icon = _handle->add<Image>("tournament-ranking-side-btn-icon");
    icon->centerAt(back->bounds().center() - QPointF(0, layoutScale(ICON_RISE)));
    icon->setTouchable(false);
    // The negative x keeps the handle outside the panel, overlapping it by one unit so that no gap
    // shows between them.
    _handle->setPosition(-back->width() + layoutScale(HANDLE_OVERLAP),
                         (layoutScale(PANEL_HEIGHT) - back->height()) / 2);
    _handle->touched.add({this, [this](const Touch& touch) { followTouch(touch, true); }});
}

void TournamentRanking::arrive() {
    // Gives the slide its starting point, 37 units beyond the edge where it ends.
    putAway();
    tween(this, SLIDE).x(_stageWidth);
}

void TournamentRanking::putAway() {
    // The position below reads height(), which initialize sets.
    validate();
    // A slide still running would move the drawer back, and a closing one would detach the panel
    // later.
    killTweensOf(this);
    detachPanel();
    _isOpen = false;
    setPosition(_stageWidth + layoutScale(ARRIVAL_OFFSET),
                (stageHeight() - height()) / 2 - layoutScale(ARRIVAL_RISE));
}

void TournamentRanking::followTouch(const Touch& touch, bool isOnHandle) {
    if (!isVisible())
        return;
    switch (_drag.follow(*this, touch, isOnHandle, _isOpen)) {
    case EdgeDrawerDrag::Step::None: break;
    case EdgeDrawerDrag::Step::Began:
        // The finger takes over from a slide under way; a closing one would also detach the panel
        // at its end.
        killTweensOf(this);
        attachPanel();
        break;
    case EdgeDrawerDrag::Step::Open: open(); break;
    case EdgeDrawerDrag::Step::Close: close(); break;
    }
}

void TournamentRanking::open() {
    // Does nothing when the drag has already attached the panel.
    attachPanel();
    killTweensOf(this);
    tween(this, SLIDE).x(_stageWidth - layoutScale(PANEL_WIDTH));
    _isOpen = true;
}

void TournamentRanking::close() {
    killTweensOf(this);
    // The panel stays attached until it is out of sight, while _isOpen turns false at once.
    tween(this, SLIDE).x(_stageWidth).then({this, &TournamentRanking::detachPanel});
    _isOpen = false;
}

// Each coming out asks for the list again.
void TournamentRanking::attachPanel() {
    // Began followed by Open comes here twice; the second call must not watch and ask again.
    if (_panel->parent())
        return;
    // At the bottom, so that the handle's overlap stays on top.
    addChildAt(_panel, 0);
    // The watch stands before the request goes out, so even an immediate answer is seen.
    model().watchData(
        ModelKeys::TOURNAMENT_USER_DATA,
        {&_whileAttached, [this](const RecordList<TournamentUserVO>& players) { showPlayers(players); }},
        false);
    // The room data can hold another kind of entry, such as the MatchEntry stored by a sign-up
    // answer; only a non-null TournamentVO leads to a request.
    const TournamentData entry = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    if (const auto* run = std::get_if<Ref<TournamentVO>>(&entry); run && *run)
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_WATCH_TOURNAMENT,
                                    TournamentRun{(*run)->mid, (*run)->time});
    // Rows from the last time stay in the list beneath the spinner until new ones replace them.
    _panel->addChild(_spinner);
    _spinner->centerAt(layoutScale(QPointF(PANEL_WIDTH / 2, PANEL_HEIGHT / 2)));
}

void TournamentRanking::detachPanel() {
    // There is no panel yet if this runs before addPanel.
    if (_panel)
        _panel->removeFromParent();
    _whileAttached.dropCallbacks();
}

void TournamentRanking::showPlayers(const RecordList<TournamentUserVO>& players) {
    _spinner->removeFromParent();
    _list->setItems(players);
}

} // namespace cardora

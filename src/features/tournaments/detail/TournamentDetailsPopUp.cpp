/*
 * Builds a player list and a row of three figures once, then fills them from two model keys while
 * the pop-up is on the stage. Each showing sets the title, puts a spinner over the list area and
 * waits; whichever of the two writes arrives first takes the spinner away. The type has to be set
 * before the pop-up reaches the stage, because the title is chosen at that moment.
 */
#include "features/tournaments/detail/TournamentDetailsPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/tournaments/data/TournamentDetail.h"
#include "features/tournaments/detail/TournamentUserItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Juhua.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{732, 448};
constexpr double HEADER = 52;
constexpr double BOTTOM = 76;
constexpr double LIST_LEFT = 18;
constexpr double LIST_DROP = 2;
constexpr double LIST_SPARE_WIDTH = 32;
constexpr double LIST_SPARE_HEIGHT = 6;
constexpr double LIST_MARGIN = 2;
// Three figures need four gaps: one before the first, two between them and one after the last.
constexpr int FIGURE_GAPS = 4;

} // namespace

TournamentDetailsPopUp::TournamentDetailsPopUp()
    : MatchCommonPopUp(SIZE.width(), SIZE.height(), HEADER, BOTTOM) {
    // A watched player's table or a tournament table is being entered.
    context().addEventListener(CommandEventNames::MATCH_HALL_ENTER_ROOM, {this, [this] {
                                                                              // The listener belongs to the pop-up itself and not
                                                                              // to one showing, so the event can also come while
                                                                              // it is closed.
                                                                              if (isOpen())
                                                                                  removeFromParent();
                                                                          }});
}

void TournamentDetailsPopUp::initialize() {
    MatchCommonPopUp::initialize();
    pokerBg->removeFromParent();

    _list = add<List<Ref<TournamentUserVO>>>(rowsOf<TournamentUserItemRender>);
    _list->setItemSize(layoutScale(TournamentUserItemRender::SIZE));
    _list->setLayout({.padding = layoutScale(QMarginsF(LIST_MARGIN, LIST_MARGIN, LIST_MARGIN, LIST_MARGIN))});
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setPosition(layoutScale(LIST_LEFT), HEADER_HEIGHT + layoutScale(LIST_DROP));
    // In design pixels 732 less 32 leaves 700, which is the 696 of a row plus the margin of 2 on
    // each side.
    _list->setSize(POPUP_WIDTH - layoutScale(LIST_SPARE_WIDTH),
                   POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT - layoutScale(LIST_SPARE_HEIGHT));

    for (auto& figure : _figures) {
        figure = add<Label>(QString(), textStyles().tournamentDetailsFmt);
        figure->setTouchable(false);
    }
    _spinner = make<Juhua>();
}

void TournamentDetailsPopUp::addToStageHandler() {
    MatchCommonPopUp::addToStageHandler();
    model().watchData(ModelKeys::TOURNAMENT_DETAIL_DATA,
                      {&_whileShown, [this](const Ref<TournamentDetail>& detail) { showDetail(detail); }},
                      false);
    model().watchData(
        ModelKeys::TOURNAMENT_USER_DATA,
        {&_whileShown, [this](const RecordList<TournamentUserVO>& players) { showPlayers(players); }}, false);
    // Another type would leave the title as it was.
    if (_popUpType == RESULT || _popUpType == DETAIL) {
        titleLabel->setText(Localization::getText(_popUpType == RESULT ? "HALL.TOURNAMENT_RESULT_TITLE"
                                                                       : "HALL.TOURNAMENT_DETAIL_TITLE"));
    }
    addChild(_spinner);
    // The spinner is added anew at each showing, since removeSpinner takes it off the display
    // while the member keeps the object. Its centre is that of the space between header and foot:
    // in design pixels 52 + (448 - 52 - 76) / 2 = 212 from the top.
    _spinner->centerAt(
        {POPUP_WIDTH / 2.0, HEADER_HEIGHT + (POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT) / 2});
    invalidate(Invalid::Layout);
}

void TournamentDetailsPopUp::removeFromStageHandler() {
    MatchCommonPopUp::removeFromStageHandler();
    // Ends both model watches, so that a closed pop-up is not redrawn and the next showing does
    // not watch twice.
    _whileShown.dropCallbacks();
}

void TournamentDetailsPopUp::showDetail(const Ref<TournamentDetail>& detail) {
    removeSpinner();
    // A null detail is shown as an empty one, with zeros and no start time.
    const TournamentDetail shown = detail ? *detail : TournamentDetail{};
    _figures[0]->setText(Localization::getText("HALL.TOURNAMENT_APPLIED_PLAYER", shown.inum));
    // With no players left to report, the second figure gives the start time instead.
    _figures[1]->setText(shown.rnum != 0 ? Localization::getText("HALL.TOURNAMENT_LEFT_PLAYER", shown.rnum)
                                         : Localization::getText("HALL.TOURNAMENT_START_TIME", shown.st));
    _figures[2]->setText(
        Localization::getText("HALL.TOURNAMENT_DURATION", Formatter::secondTo0H0M(shown.dt)));
    // The gaps depend on the label widths, so this has to follow all three texts.
    layOutFigures();
}

void TournamentDetailsPopUp::layOutFigures() {
    double free = POPUP_WIDTH;
    for (const auto& figure : _figures)
        free -= figure->width();
    // With a width of 732 and figures of 150, 180 and 162, 240 is free and each gap is 60, which
    // puts the figures at 60, 270 and 510. Rounding down keeps the gap whole.
    const double gap = std::floor(free / FIGURE_GAPS);
    double x = gap;
    const QRectF band = bottomArea();
    for (const auto& figure : _figures) {
        figure->setPosition(x, band.center().y() - figure->height() / 2);
        x += figure->width() + gap;
    }
}

void TournamentDetailsPopUp::showPlayers(const RecordList<TournamentUserVO>& players) {
    removeSpinner();
    _list->setItems(players);
}

void TournamentDetailsPopUp::removeSpinner() {
    _spinner->removeFromParent();
}

} // namespace cardora

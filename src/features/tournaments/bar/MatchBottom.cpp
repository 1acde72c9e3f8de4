/*
 * Shows a ranking standing as a bar of texts, icons and cups. showInfo() and clear() write the
 * texts and swap the cups, then invalidate so that draw() places everything again around the new
 * text widths. movePlay() is separate from both: it slides and fades the bar in, and uses the
 * standing kept in _shown to decide whether the ranking badge twinkles.
 */
#include "features/tournaments/bar/MatchBottom.h"

#include "features/tournaments/bar/CupContainer.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/effects/VXAnimation.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double BADGE_LEFT = 40;
constexpr double BADGE_TOP = 18;
constexpr double INFO_LEFT = 190;
constexpr double UPPER_LINE = 30;
constexpr double LOWER_LINE = 68;
constexpr double ICON_GAP = 8;
constexpr double COLUMN_GAP = 28;
constexpr double CUPS_RIGHT = 40;
constexpr double CUPS_TOP = 14;

constexpr double DISTANCE_OPACITY = 0.4;
constexpr double INCOME_OPACITY = 0.7;
constexpr auto ENTRY_TIME = 0.4s;
constexpr int LAST_RANKED = 999;
constexpr int TWINKLE_FPS = 8;
constexpr Duration TWINKLE_DELAY = 1000ms;
constexpr int TWINKLES_KEPT = 3;

QString rankingText(const QString& ranking) {
    // "0" and "1000" become a dash, while "999" is still shown. Text that is no number converts to
    // 0 through toInt() but is not equal to "0", so it stays as it is.
    return ranking == u"0" || ranking.toInt() > LAST_RANKED ? QStringLiteral("-") : ranking;
}

/// The points grouped as every other count of the halls is; a text that is no number stays as it came.
QString pointsText(const QString& points) {
    const Value value(points);
    return value.number() ? Formatter::formatCount(value) : points;
}

/// Sets the label's middle on a line given in design pixels.
void onLine(DisplayObject& object, double x, double line) {
    object.setPosition(x, layoutScale(line) - object.height() / 2);
}

} // namespace

void MatchBottom::initialize() {
    _background = add<Image>("match_bottom-bg");
    _rankingBadge = add<Image>("match_ranking-bg");
    _ranking = add<Label>(QStringLiteral("-"), textStyles().newRankingLabelFmt);
    _pointsIcon = add<Image>("match_points-icon");
    _points = add<Label>(QStringLiteral("0"), textStyles().newRankingLabelFmt.aligned(TextAlign::Left));
    _distance = add<Label>(QString(), textStyles().newDistanceLabelFmt);
    _distance->setAlpha(DISTANCE_OPACITY);
    _incomeCaption =
        add<Label>(Localization::getText("MATCH.MATCH_INCOME"), textStyles().newDistanceLabelFmt);
    _incomeCaption->setAlpha(DISTANCE_OPACITY);
    _incomeIcon = add<Image>("match_money-icon");
    _income = add<Label>(QStringLiteral("+0"), textStyles().newInComeLabelFmt);
    _income->setAlpha(INCOME_OPACITY);
    _up = add<Image>("match_up-icon");
    _down = add<Image>("match_down-icon");
    _up->setVisible(false);
    _down->setVisible(false);
    setTouchable(false);
}

void MatchBottom::showInfo(const SngMttVO& standing) {
    // The labels exist only once initialize() has run, so this comes before the first of them is
    // touched.
    validate();
    _shown = standing;
    _points->setText(pointsText(standing.soc));
    _ranking->setText(rankingText(standing.ranking));
    _distance->setText(Localization::getText("MATCH.MATCH_DISTANCE_MSG", standing.distance));
    _income->setText("+" + standing.inCome);
    if (standing.chain != 0) {
        // A chain of 1 shows the up arrow and any other value but 0 the down arrow; 0 changes
        // neither.
        _up->setVisible(standing.chain == 1);
        _down->setVisible(standing.chain != 1);
    }
    if (_cups)
        _cups->removeFromParent();
    // A new container each time, because productContainer() adds its labels without removing
    // earlier ones.
    _cups = add<CupContainer>();
    _cups->productContainer(standing.prize);
    invalidate();
}

void MatchBottom::clear() {
    validate();
    _shown.reset();
    _points->setText(QStringLiteral("0"));
    _ranking->setText(QStringLiteral("-"));
    _distance->setText(QString());
    _income->setText(QStringLiteral("+0"));
    _up->setVisible(false);
    _down->setVisible(false);
    if (_cups)
        _cups->removeFromParent();
    // draw() tests this pointer before placing the cups, so it must not keep pointing at the
    // removed container.
    _cups = nullptr;
    invalidate();
}

void MatchBottom::movePlay(double y) {
    tween(this, ENTRY_TIME).moveTo({x(), y}).alpha(1);
    // Without a standing, or with a ranking of 999 or more, the bar still slides in but does not
    // twinkle.
    if (!_shown || Value(_shown->ranking).toNumber() >= LAST_RANKED)
        return;
    // Each plays once within two seconds; the oldest of a quick run of entries has ended before it goes.
    if (std::ssize(_twinkles) == TWINKLES_KEPT) {
        // A fourth entry removes the first animation, so the list never grows beyond three.
        _twinkles.front()->removeMC();
        _twinkles.erase(_twinkles.begin());
    }
    auto twinkle = make<VXAnimation>("4002", "xx", this, _rankingBadge->position());
    twinkle->showMovieClip(TWINKLE_FPS, false, TWINKLE_DELAY);
    _twinkles.push_back(std::move(twinkle));
}

void MatchBottom::draw() {
    const double width = stageWidth();
    _background->setSize(width, layoutScale(BAR_HEIGHT));
    _rankingBadge->setPosition(layoutScale(BADGE_LEFT), layoutScale(BADGE_TOP));
    _ranking->setWidth(_rankingBadge->width());
    _ranking->setPosition(_rankingBadge->x(), _rankingBadge->y() + layoutScale(8.0));

    const double gap = layoutScale(ICON_GAP);
    const double left = layoutScale(INFO_LEFT);
    onLine(*_pointsIcon, left, UPPER_LINE);
    onLine(*_points, left + _pointsIcon->width() + gap, UPPER_LINE);
    onLine(*_distance, left, LOWER_LINE);
    // From here each position is built on the widths to its left, so the order matters. At a scale
    // of 1, a distance text 100 wide puts the caption at 190 + 100 + 28 = 318, and a caption 50
    // wide puts the money icon at 376.
    const double incomeLeft = _distance->x() + _distance->width() + layoutScale(COLUMN_GAP);
    onLine(*_incomeCaption, incomeLeft, LOWER_LINE);
    const double incomeIconLeft = incomeLeft + _incomeCaption->width() + gap;
    onLine(*_incomeIcon, incomeIconLeft, LOWER_LINE);
    onLine(*_income, incomeIconLeft + _incomeIcon->width() + gap / 2, LOWER_LINE);
    const double trendLeft = _income->x() + _income->width() + gap / 2;
    // Both arrows take the same spot, since no more than one of them is visible.
    onLine(*_up, trendLeft, LOWER_LINE);
    onLine(*_down, trendLeft, LOWER_LINE);

    // Measured back from the right edge: on a stage 1000 wide at a scale of 1, cups 250 wide start
    // at 710. The container must be filled first, or its width would be wrong.
    if (_cups)
        _cups->setPosition(width - layoutScale(CUPS_RIGHT) - _cups->width(), layoutScale(CUPS_TOP));
    setMeasuredSize({width, layoutScale(BAR_HEIGHT)});
}

} // namespace cardora

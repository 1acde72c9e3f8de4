/*
 * Turns touches on the two cover areas into brush marks and decides when a ticket is finished.
 * Both touch handlers lead to onCoverTouch(), which wipes at a press, wipes along the path of a
 * move and then tests the cell under the finger with detect(). What counts as finished depends on
 * _rewardFlag: at 0 the uncovered cells are counted and the reward request goes out when the
 * finger lifts from a full ticket; at 1 the matching cell of each area has to be exposed, and
 * successStatus() then shows the prize and sends the request.
 */
#include "features/scratch/LotteryTicketPopupPage.h"

#include "domain/Amount.h"
#include "features/scratch/LotteryTicketCells.h"
#include "features/scratch/winners/LotteryLightBorder.h"
#include "features/scratch/winners/LotteryWinnersColumn.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Touch.h"
#include "util/HalfOpen.h"
#include "util/Utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Wiping: the finger rubs the covers off, and the check points under it tell which cells are uncovered.

namespace cardora {

void LotteryTicketPopupPage::onScratchTouch(const Touch& touch) {
    onCoverTouch(_scratch, touch);
}

void LotteryTicketPopupPage::onWinningTouch(const Touch& touch) {
    onCoverTouch(_winning, touch);
}

void LotteryTicketPopupPage::onCoverTouch(Area& area, const Touch& touch) {
    // A count of zero turns the touch away only while no ticket is in use: once _useFlag is set,
    // rubbing goes on even if the count has reached 0.
    if (_lotteryNum == 0 && !_useFlag) {
        Utils::showTopTipById("ACTIVITY.ACT_LOTTERY_NO_LOTTERY");
        return;
    }
    const QPointF point = touch.positionIn(*area.cover);
    if (touch.began()) {
        wipe(area, {point});
        area.previous = point;
        // Just the first press on a ticket calls sendSub(); the flag keeps later presses, in
        // either area, from calling it again.
        if (!_useFlag) {
            _useFlag = true;
            _retrySubLotteryTimes = RETRIES;
            sendSub();
        }
    } else if (touch.moved()) {
        const QPointF previous = area.previous;
        const double distance = std::hypot(point.x() - previous.x(), point.y() - previous.y());
        // The stamps run from the new point back towards the previous one and stop one step short
        // of it, as the event before has already stamped there. With 4 stamps over 40 pixels they
        // lie 0, 10, 20 and 30 pixels from the new point. With 0 stamps the loop, and its
        // division, is skipped.
        const int stamps = stampsFor(distance, layoutScale(BRUSH_RADIUS));
        std::vector<QPointF> points;
        for (int step = 0; step < stamps; ++step)
            points.push_back(point + (previous - point) * step / stamps);
        wipe(area, points);
        area.previous = point;
        detect(area, point);
    } else if (touch.ended() && _scratchedCount == SCRATCH_CELLS + WINNING_CELLS) {
        // Cleared before the request, so that lifting the finger once more does not send it twice.
        _scratchedCount = 0;
        Utils::showTopTipById("ACTIVITY.ACT_LOTTERY_NO_REWARD");
        _retryRewardLotteryTimes = RETRIES;
        sendReward(!area.isScratch);
    }
}

/// Each stamp rubs out only the cell that its centre lies in, so that wiping a cell near its edge uncovers
/// nothing of the neighbouring one. The stamps of one cell go in one pass.
void LotteryTicketPopupPage::wipe(Area& area, const std::vector<QPointF>& points) {
    std::vector<Stamp> stamps;
    for (const QPointF point : points)
        stamps.push_back({point, Random::shared().unit() * std::numbers::pi});
    // The angle is kept with the point, so area.wiped holds all that stamp() needs to draw the
    // same marks again.
    area.wiped.insert(area.wiped.end(), stamps.begin(), stamps.end());
    stamp(area, stamps);
}

void LotteryTicketPopupPage::stamp(Area& area, const std::vector<Stamp>& stamps) {
    for (const LotteryTicketCellDark* cell : area.cells) {
        const QRectF& bounds = cell->containerRectangle();
        // The one batch serves each cell in turn, so it has to be emptied before the next cell's
        // stamps are gathered.
        _stamps->reset();
        for (const auto& [point, rotation] : stamps) {
            if (!holdsPoint(bounds, point))
                continue;
            _brush->setPosition(point);
            _brush->setRotation(rotation);
            _stamps->addImage(*_brush);
        }
        if (_stamps->numImages() == 0)
            continue;
        // The clip cuts off the part of a brush mark that reaches past the cell, although its
        // centre lies inside.
        _stroke->setClipRect(bounds);
        area.texture->draw(*_stroke);
    }
}

void LotteryTicketPopupPage::detect(Area& area, QPointF point) {
    const double radius = layoutScale(BRUSH_RADIUS);
    // Hits add up over several moves, and the cell turns scratched once the sum reaches
    // POINTS_TO_UNCOVER. Both callers leave out cells that are already scratched, so a cell is
    // reported as uncovered once.
    const auto uncover = [&](LotteryTicketCellDark& cell) {
        area.pointsHit[cell.index] += cell.hitCheckPoints(point, radius);
        if (area.pointsHit[cell.index] < LotteryTicketCellDark::POINTS_TO_UNCOVER)
            return false;
        cell.setScratched(true);
        return true;
    };
    if (_rewardFlag == 0) {
        const auto cell = std::ranges::find_if(area.cells, [point](const LotteryTicketCellDark* each) {
            return !each->scratched() && holdsPoint(each->containerRectangle(), point);
        });
        if (cell != area.cells.end() && uncover(**cell))
            ++_scratchedCount;
    } else if (_rewardFlag == 1) {
        // Only the matching cell is tested here; rubbing the others changes the picture but no
        // state. A negative index means that this area has no cell to wait for.
        const int matching = area.isScratch ? _scratchRewardIndex : _winningRewardIndex;
        if (matching < 0)
            return;
        LotteryTicketCellDark& cell = *area.cells[matching];
        if (cell.scratched() || !holdsPoint(cell.containerRectangle(), point) || !uncover(cell))
            return;
        (area.isScratch ? _isScratchAreaExpose : _isWinningAreaExpose) = true;
        // Called after either area's match; it does nothing until the other one is exposed too, so
        // the order of rubbing does not matter.
        successStatus();
    }
}

void LotteryTicketPopupPage::successStatus() {
    if (!_isScratchAreaExpose || !_isWinningAreaExpose)
        return;
    // Both flags go back first, so a further call stops at the check above until both cells are
    // exposed again.
    _isScratchAreaExpose = false;
    _isWinningAreaExpose = false;
    _scratchCells[_scratchRewardIndex]->setLightLabel(true);
    _winningCells[_winningRewardIndex]->setLightLabel(true);
    _winners->lightBorder().glow();
    // The index of the lit scratch cell also picks the prize: the second item of that entry is the
    // amount.
    const Value& prize = _lotteryData["number"]["lose"].items()[_scratchRewardIndex].items()[1];
    showPrize("ACTIVITY.ACT_LOTTERY_GET_REWARD",
              Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", Amount::of(prize)));
    const auto rain = make<TaskRewardAnimation>();
    rain->setMessage(QString());
    rain->show();
    _retryRewardLotteryTimes = RETRIES;
    sendReward(true);
}

} // namespace cardora

/*
 * Drags a finger over one cell in a single stroke: down at the cell's centre, a move to each check
 * point, then the release and 0.1 s for the page to react. Cell rectangles and points are relative
 * to their area, so the area's corner is added before the conversion to the stage.
 */
#include "tests/journeys/scratch/TicketRubbing.h"

#include "features/scratch/LotteryTicketCells.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "tests/support/StageTest.h"

namespace cardora {

void rubCell(StageTest& test, const LotteryTicketPopupPage& page, bool scratchArea, int index) {
    const QPointF area = (scratchArea ? page.scratchArea() : page.winningArea()).topLeft();
    const LotteryTicketCellDark& cell =
        scratchArea ? static_cast<const LotteryTicketCellDark&>(page.scratchCell(index))
                    : page.winningCell(index);
    test.press(page.localToGlobal(area + cell.containerRectangle().center()));
    // The cell must have been laid out by now, since its slots are empty before the first layout.
    for (const auto& point : cell.checkPointV())
        test.moveTo(page.localToGlobal(area + point->point));
    test.release();
    test.advance(0.1s);
}

} // namespace cardora

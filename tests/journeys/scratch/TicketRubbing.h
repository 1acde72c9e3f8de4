#pragma once

namespace cardora {

class LotteryTicketPopupPage;
class StageTest;

/// Rubs straight over a cell's check points, which is all that detection looks at, and lifts the finger.
void rubCell(StageTest& test, const LotteryTicketPopupPage& page, bool scratchArea, int index);

} // namespace cardora

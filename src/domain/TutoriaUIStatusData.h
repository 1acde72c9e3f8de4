#pragma once

namespace cardora {

/// Whether the tutorial runs, and which parts of the table it lets the player see and tap.
/// Once it has ended, every flag but `isStart` is true.
struct TutoriaUIStatusData {
    bool isStart = false;
    bool isShowOperationBtn = false;
    bool isShowDealer = false;
    bool isShowCardType = false;
    bool isShowUserSeat = false;
    bool isListenerOfDealerClick = false;
    bool isListenerOfGiftClick = false;
};

[[nodiscard]] bool isTutoriaRunning();

} // namespace cardora

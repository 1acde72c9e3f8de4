#pragma once

namespace cardora {

/// Whether the tutorial runs, and which parts of the table it lets the player see and tap.
struct TutoriaUIStatusData {
    bool isStart = false;
    bool isShowOperationBtn = false;
    bool isShowDealer = false;
    bool isShowCardType = false;
    bool isShowUserSeat = false;
    bool isListenerOfDealerClick = false;
    bool isListenerOfGiftClick = false;

    /// The state once the tutorial has ended: the whole table shown and taking taps.
    [[nodiscard]] static constexpr TutoriaUIStatusData ended() {
        return {.isStart = false,
                .isShowOperationBtn = true,
                .isShowDealer = true,
                .isShowCardType = true,
                .isShowUserSeat = true,
                .isListenerOfDealerClick = true,
                .isListenerOfGiftClick = true};
    }
};

[[nodiscard]] bool isTutoriaRunning();

} // namespace cardora

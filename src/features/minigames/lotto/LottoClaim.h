#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Signal.h"
#include "platform/core/Timeout.h"

#include <QString>

#include <optional>

namespace cardora {

struct SuperLottoVO;

/// The claim of one lucky-pot prize: up to three attempts half a second apart, then a dialog that offers one
/// more each time. Every prize has its own claim, so that one prize's answer never settles another.
class LottoClaim : public Owner {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr auto RETRY_AFTER = 500ms;

    explicit LottoClaim(Ref<SuperLottoVO> prize);

    /// Raised when the spinner or the claimed text should change.
    Signal<> changed;
    /// Raised once the server has paid the prize.
    Signal<> succeeded;

    void start();

    [[nodiscard]] const Ref<SuperLottoVO>& prize() const { return _prize; }
    [[nodiscard]] qint64 rewardId() const;
    [[nodiscard]] int attempts() const { return _attempts; }
    [[nodiscard]] bool isClaimed() const { return _isClaimed; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    /// Still trying, or waiting for the player's answer to the retry dialog.
    [[nodiscard]] bool isRunning() const { return _isRunning; }

    /// Only a text whose leading number is 0 is a paid prize.
    [[nodiscard]] static bool isPaid(const std::optional<QString>& reply);

private:
    void attempt();
    void onAnswer(const std::optional<QString>& reply);
    void askToRetry();
    void setLoading(bool isLoading);

    Ref<SuperLottoVO> _prize;
    int _attempts = 0;
    bool _isClaimed = false;
    bool _isLoading = false;
    bool _isRunning = false;
    Timeout _retry;
};

} // namespace cardora

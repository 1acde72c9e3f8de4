#pragma once

#include "framework/task/LoginTime.h"
#include "platform/core/Owner.h"

#include <QString>

#include <memory>
#include <optional>

namespace cardora {

/// What the server said of the player's treasure box, shared by every picture of it and kept across
/// tables: the seconds still to sit, the chips of the next box, and whether none is left. It talks to the
/// server and counts down while the player sits. Each login has one of its own.
class TreasureBoxState : public Owner {
public:
    /// Before the first answer of a login.
    static constexpr int NOT_LOADED = -1;

    static TreasureBoxState& instance();
    /// Only `instance` makes one.
    TreasureBoxState();

    [[nodiscard]] int remainTime() const { return _remainTime; }
    [[nodiscard]] const std::optional<QString>& reward() const { return _reward; }
    [[nodiscard]] bool isFinished() const { return _finished; }
    [[nodiscard]] bool isSitDown() const { return _seated; }
    [[nodiscard]] bool isReady() const { return !_finished && _remainTime <= 0; }

    /// A picture that comes on the stage while none is asks for the box.
    void pictureAdded();
    void pictureRemoved();

    /// Tells the server of a change of seat; an equal value tells nothing.
    void setSitDown(bool seated);

    /// Runs the count while the player sits at a box that is counting, and stops it otherwise.
    void updateCountdown();
    void clearTimer();

    /// Every change goes out as an event, which the pictures follow.
    void changeRemainTime(int seconds);

private:
    void load();
    void onLoaded(const QString& reply);
    void claim();
    void onClaimed(const QString& reply);
    void setFinished(bool finished);
    void settle(int remainTime, const QString& reward);
    void tick();

    int _remainTime = NOT_LOADED;
    std::optional<QString> _reward;
    bool _finished = false;
    bool _seated = false;
    int _picturesOnStage = 0;
    std::optional<Timer> _countdown;
};

} // namespace cardora

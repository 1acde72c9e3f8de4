#pragma once

#include "platform/widgets/Control.h"

#include <QString>

#include <optional>

namespace cardora {

class Image;
class Label;
class SparkStar;
struct LoginSuccData;

/// The treasure box that sitting at a cash table opens: closed with the time still to sit, open with stars
/// once it is ready, or empty when no box is left. Every picture of it shows one shared box.
class TreasureBox : public Control {
public:
    /// Whether the table offers the box to the logged-in player.
    [[nodiscard]] static bool checkEnabled(const LoginSuccData& table);

    [[nodiscard]] static int remainTime();
    [[nodiscard]] static std::optional<QString> reward();
    [[nodiscard]] static bool isFinished();
    [[nodiscard]] static bool isSitDown();
    /// Not finished, and no time left to sit.
    [[nodiscard]] static bool isReady();
    static void clearTimer();

    TreasureBox();

    enum class Look { Counting, Ready, Finished };
    [[nodiscard]] Look look() const { return _look; }
    [[nodiscard]] QString timeText() const;

protected:
    void initialize() override;
    void draw() override;

private:
    void onAdded();
    void onRemoved();
    void onSeat(int seatId);
    void onTimeChange(int seconds);
    void show(Look look);

    Ref<Image> _normal;
    Ref<Image> _ready;
    Ref<Image> _finished;
    std::vector<Ref<SparkStar>> _stars;
    Ref<Label> _timeLabel;
    Look _look = Look::Ready;
    Owner _whileOnStage;
};

} // namespace cardora

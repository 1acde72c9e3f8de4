#pragma once

#include "framework/task/LoginTime.h"
#include "platform/widgets/Widget.h"

#include <array>

namespace cardora {

class Image;
class Label;
struct TournamentVO;

/// A tile's start time: the server's text, or in the last five minutes a countdown in two boxes. For a
/// tournament that the player has entered it asks for a fresh list ten minutes before the start, and for any
/// counting one at the start, so that the tile shows the status that the server gives then.
class MTTStartTime : public Widget {
public:
    static constexpr Duration TIME_START_ANIMATION = 1200000ms;
    static constexpr Duration TIME_TEN_MINITE = 600000ms;
    static constexpr Duration TIME_FIVE_MINITE = 300000ms;

    /// Centres its text in `width` screen pixels.
    explicit MTTStartTime(double width);

    void update(const Ref<TournamentVO>& tournament);

protected:
    void initialize() override;

private:
    void startTicking();
    void tick();
    void showText();
    void showCountdown();
    void stop();
    void show();
    void onArrival();

    double _width;
    Ref<TournamentVO> _tournament;
    Duration _remaining{};
    bool _reloadPending = false;
    Duration _lastTick{};
    Timer _ticker{1s};

    Ref<Label> _text;
    Ref<Sprite> _countdown;
    std::array<Ref<Image>, 2> _boxes;
    std::array<Ref<Label>, 2> _digits;
    Ref<Label> _separator;
};

} // namespace cardora

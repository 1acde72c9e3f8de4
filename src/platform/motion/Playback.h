#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Signal.h"

namespace cardora {

/// The play head of a clip on the animation clock.
class Playback : public Owner {
public:
    /// `onMove` is called whenever the time changed.
    Playback(Duration length, Callback<> onMove, Callback<> onLapEnd);

    [[nodiscard]] Duration time() const { return _time; }
    void seek(Duration time);

    [[nodiscard]] Duration length() const { return _length; }
    void setLength(Duration length) { _length = length; }

    [[nodiscard]] bool loops() const { return _loops; }
    void setLoops(bool loops) { _loops = loops; }

    [[nodiscard]] bool isPlaying() const { return _playing; }

    /// Goes on from where it is, or from the start when it had run to its end.
    void play();
    void pause();

private:
    void advance(Duration passed);

    Duration _length;
    Duration _time{};
    Callback<> _onMove;
    Callback<> _onLapEnd;
    bool _loops = true;
    bool _playing = false;
};

} // namespace cardora

/*
 * Moves a play head by the frame loop's steps and reports through two callbacks; every move goes
 * through `seek`, which clamps it to the length.
 */
#include "platform/motion/Playback.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace cardora {

Playback::Playback(Duration length, Callback<> onMove, Callback<> onLapEnd)
    : _length(length), _onMove(std::move(onMove)), _onLapEnd(std::move(onLapEnd)) {}

void Playback::seek(Duration time) {
    _time = std::clamp(time, Duration::zero(), _length);
    _onMove();
}

void Playback::play() {
    if (_time >= _length)
        seek({});
    _playing = true;
    FrameLoop::instance().animate.add({this, &Playback::advance});
}

void Playback::pause() {
    _playing = false;
    FrameLoop::instance().animate.remove({this, &Playback::advance});
}

void Playback::advance(Duration passed) {
    const Duration time = _time + passed;
    if (time < _length) {
        seek(time);
        return;
    }
    // `fmod` by a zero length would give NaN, so such a clip ends instead. Otherwise the surplus
    // carries over: 2.3 s of a 2 s length becomes 0.3 s.
    if (_loops && _length > Duration::zero()) {
        seek(Duration(std::fmod(time.count(), _length.count())));
    } else {
        // Pausing comes first, so that a callback may call `play` again without being stopped
        // afterwards.
        pause();
        seek(_length);
    }
    _onLapEnd();
}

} // namespace cardora

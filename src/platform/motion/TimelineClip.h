#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Playback.h"

namespace cardora {

struct Timeline;

/// Plays a timeline, already at the screen's scale. It stands at the start until `play`, and loops unless
/// told otherwise.
class TimelineClip : public Sprite {
public:
    explicit TimelineClip(Ref<const Timeline> timeline);

    /// At the end; for a looping clip, every lap.
    Signal<> completed;

    void play() { _playback.play(); }

    /// Pauses, and goes back to the start.
    void stop();

    [[nodiscard]] bool isPlaying() const { return _playback.isPlaying(); }
    void setLoop(bool loops) { _playback.setLoops(loops); }

private:
    void poseLayers();

    Ref<const Timeline> _timeline;
    std::vector<Ref<DisplayObject>> _layers;
    Playback _playback;
};

} // namespace cardora

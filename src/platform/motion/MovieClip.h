#pragma once

#include "platform/display/Image.h"
#include "platform/motion/Playback.h"

namespace cardora {

/// Shows textures in turn. It stands on its first frame until `play`, and loops unless told otherwise.
class MovieClip : public Image {
public:
    MovieClip(std::vector<Ref<Texture>> frames, double fps);

    /// The pictures whose names begin with the prefix, in name order.
    MovieClip(const QString& prefix, double fps);
    ~MovieClip() override;

    /// After the last frame has had its time; for a looping clip, every lap.
    Signal<> completed;

    void play() { _playback.play(); }
    void pause() { _playback.pause(); }

    /// Pauses, and goes back to the first frame.
    void stop();

    [[nodiscard]] bool isPlaying() const { return _playback.isPlaying(); }
    [[nodiscard]] bool loops() const { return _playback.loops(); }
    void setLoop(bool loops) { _playback.setLoops(loops); }

    [[nodiscard]] double fps() const { return _fps; }
    void setFps(double fps);

    [[nodiscard]] int numFrames() const { return int(_frames.size()); }
    [[nodiscard]] int currentFrame() const;
    void setCurrentFrame(int frame);

protected:
    /// On the stage the clip holds its frames, so that their copies are kept for the next lap.
    void enterStage() override;
    void leaveStage() override;

private:
    void showCurrentFrame();
    void releaseFrames() const;

    std::vector<Ref<Texture>> _frames;
    double _fps = 1;
    Playback _playback;
};

} // namespace cardora

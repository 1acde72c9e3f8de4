#include "platform/motion/MovieClip.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace cardora {

namespace {

// Keeps a time that was computed from a frame number from rounding down to the frame before.
constexpr double FRAME_ROUNDING = 1e-6;

} // namespace

MovieClip::MovieClip(std::vector<Ref<Texture>> frames, double fps)
    : _frames(std::move(frames)), _playback(Seconds(numFrames()), {this, &MovieClip::showCurrentFrame},
                                            {this, [this] { completed.emit(); }}) {
    setFps(fps);
    showCurrentFrame();
}

MovieClip::MovieClip(const QString& prefix, double fps) : MovieClip(assets().getTextures(prefix), fps) {}

// A clip can go with the tree that it is in while that is still on the stage.
MovieClip::~MovieClip() {
    if (isOnStage())
        releaseFrames();
}

void MovieClip::enterStage() {
    Image::enterStage();
    for (const auto& frame : _frames)
        frame->holdAsFrame();
}

void MovieClip::leaveStage() {
    // Its own picture first, so that the frame it shows is let go of too.
    Image::leaveStage();
    releaseFrames();
}

void MovieClip::releaseFrames() const {
    for (const auto& frame : _frames)
        frame->releaseAsFrame();
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0))
        return;
    const int frame = currentFrame();
    _fps = fps;
    _playback.setLength(Seconds(numFrames() / fps));
    setCurrentFrame(frame);
}

int MovieClip::currentFrame() const {
    const int frame = int(Seconds(_playback.time()).count() * _fps + FRAME_ROUNDING);
    return std::max(0, std::min(frame, numFrames() - 1));
}

void MovieClip::setCurrentFrame(int frame) {
    _playback.seek(Seconds(frame / _fps));
}

void MovieClip::showCurrentFrame() {
    if (!_frames.empty())
        setTexture(_frames[currentFrame()]);
}

} // namespace cardora

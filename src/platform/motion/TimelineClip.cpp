/*
 * Shows a timeline as one child image per layer. The playback calls `poseLayers` on every move of
 * its head, and that sets all images afresh from the key frames, so a jump needs no memory of
 * earlier frames.
 */
#include "platform/motion/TimelineClip.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/motion/Timeline.h"

#include <QtMath>

namespace cardora {

// The timeline must not be null. The length is read from the member, since the parameter has been
// moved from by then.
TimelineClip::TimelineClip(Ref<const Timeline> timeline)
    : _timeline(std::move(timeline)),
      _playback(_timeline->length, {this, &TimelineClip::poseLayers}, {this, [this] { completed.emit(); }}) {
    for (const auto& layer : _timeline->layers) {
        const auto image = add<Image>(layer.texture);
        image->setPivot({image->width() * layer.pivot.x(), image->height() * layer.pivot.y()});
        image->setBlendMode(layer.additive ? BlendMode::Add : BlendMode::Normal);
        _layers.push_back(image);
    }
    poseLayers();
}

void TimelineClip::stop() {
    _playback.pause();
    _playback.seek({});
}

void TimelineClip::poseLayers() {
    // `_layers` runs parallel to the timeline's layers: the same index means the same layer.
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        const auto pose = _timeline->layers[index].poseAt(_playback.time());
        auto& image = *_layers[index];
        // Key positions are in design pixels, so they need the asset scale.
        image.setPosition(pose.position * assets().scale());
        image.setScaleX(pose.scaleX);
        image.setScaleY(pose.scaleY);
        image.setRotation(qDegreesToRadians(pose.degrees));
        image.setAlpha(pose.alpha);
    }
}

} // namespace cardora

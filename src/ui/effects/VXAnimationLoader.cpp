/*
 * Loads an atlas through the asset queue or a timeline bundle from a timer, and both ways end in
 * finish.
 */
#include "ui/effects/VXAnimationLoader.h"

#include "platform/display/AssetManager.h"
#include "platform/motion/TimelineBundle.h"

namespace cardora {

void VXAnimationLoader::load(const QString& id, EffectType type, const Callback<EffectData>& complete) {
    if (std::exchange(_loading, true))
        return;
    _id = id;
    _complete = complete;
    if (type == EffectType::Frames) {
        assets().enqueue("eff_frame/" + id + ".xml");
        assets().loadQueue({this, &VXAnimationLoader::onAtlasProgress});
    } else {
        // The zero timeout lets load return before the callback runs.
        forTheRun::setTimeout(0ms, {this, [this] { finish({.bundle = TimelineBundle::load(_id)}); }});
    }
}

void VXAnimationLoader::onAtlasProgress(double share) {
    if (share >= 1)
        finish({.atlas = assets().getTextureAtlas(_id)});
}

void VXAnimationLoader::finish(const EffectData& data) {
    // The flag and the callback are cleared before the call, so the callback can start the next
    // load.
    _loading = false;
    std::exchange(_complete, {})(data);
}

} // namespace cardora

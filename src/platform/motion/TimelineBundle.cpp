/*
 * Reads an effect's JSON file and the atlas beside it into named timelines. `load` walks the
 * timelines and their layers, and `readLayer` turns each key into a full pose, so that playback
 * needs no knowledge of what the file left out. The finished timelines are handed out as const.
 */
#include "platform/motion/TimelineBundle.h"

#include "platform/core/Value.h"
#include "platform/display/AssetManager.h"
#include "platform/display/TextureAtlas.h"
#include "platform/storage/Files.h"

#include <QFile>

namespace cardora {

namespace {

// An unknown or absent name gives `Linear`. Unlike the pose, the ease is not carried over from the
// key before.
Ease easeNamed(const QString& name) {
    static const std::map<QString, Ease> EASES{
        {"in", Ease::QuadIn}, {"out", Ease::QuadOut}, {"inOut", Ease::SineInOut}, {"back", Ease::BackOut}};
    const auto found = EASES.find(name);
    return found == EASES.end() ? Ease::Linear : found->second;
}

// What a key leaves out stays as it was.
Timeline::Pose readPose(const Value& key, const Timeline::Pose& before) {
    // An axis takes its own scale first, then the common `scale`, then the earlier value: `scale`
    // 2 with `scaleX` 3 gives 3 by 2.
    return {{key["x"].toNumber(before.position.x()), key["y"].toNumber(before.position.y())},
            key["scaleX"].toNumber(key["scale"].toNumber(before.scaleX)),
            key["scaleY"].toNumber(key["scale"].toNumber(before.scaleY)),
            key["rotation"].toNumber(before.degrees),
            key["alpha"].toNumber(before.alpha)};
}

Timeline::Layer readLayer(const Value& json, const Ref<TextureAtlas>& atlas) {
    const QString picture = json["picture"].toString();
    // The effect's own atlas goes before the shared assets, so its picture wins when both have the
    // name. Without an atlas, the shared assets serve alone.
    const auto own = atlas ? atlas->findTexture(picture) : nullptr;
    Timeline::Layer layer{.texture = own ? own : assets().getTexture(picture),
                          .pivot = {json["pivot"].at(0).toNumber(0.5), json["pivot"].at(1).toNumber(0.5)},
                          .additive = json["additive"].isTruthy()};
    // Carried from key to key: after a key with x 10, one that gives only y 5 stands at (10, 5).
    Timeline::Pose pose;
    for (const auto& key : json["keys"].items()) {
        pose = readPose(key, pose);
        layer.keys.push_back({Seconds(key["t"].toNumber()), pose, easeNamed(key["ease"].toString())});
    }
    return layer;
}

} // namespace

Ref<TimelineBundle> TimelineBundle::load(const QString& id) {
    const QString stem = Files::applicationDirectory() + "/timeline/" + id;
    QFile file(stem + ".json");
    const auto json =
        file.open(QIODevice::ReadOnly) ? Value::parse(QString::fromUtf8(file.readAll())) : Value();
    if (!json["timelines"].isObject())
        return nullptr;

    const auto atlas = TextureAtlas::load(stem + ".xml", assets().scale());
    auto bundle = make<TimelineBundle>();
    for (const auto& [name, description] : json["timelines"].members()) {
        const auto timeline = make<Timeline>();
        // A negative length would break the clamp in `Playback::seek`, whose upper bound must not
        // lie below zero.
        timeline->length = Seconds(std::max(0.0, description["duration"].toNumber()));
        for (const auto& layer : description["layers"].items())
            timeline->layers.push_back(readLayer(layer, atlas));
        bundle->_timelines[name] = timeline;
    }
    return bundle;
}

Ref<const Timeline> TimelineBundle::timeline(const QString& name) const {
    const auto found = _timelines.find(name);
    return found == _timelines.end() ? nullptr : found->second;
}

} // namespace cardora

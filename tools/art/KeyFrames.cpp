/*
 * Reads the keys of a layer into complete poses and uses them in two ways. For a clip, poseLayer
 * works out the pose at one moment and writes it into the SVG as a transform and an opacity. For a
 * timeline, timelineJson hands on all the keys without interpolating them. Both go through
 * readKeys, so inheritance, checks and the order of times are the same for each.
 */
#include "art/KeyFrames.h"

#include "pipeline/BuildError.h"

#include <QEasingCurve>
#include <QJsonArray>
#include <QMap>
#include <QPointF>

#include <cmath>

namespace cardora::assets {
namespace {

using Pose = QMap<QString, double>;

// The pose that a first key builds on. Its names are also the attributes that a key may have, next
// to "scale" and "ease".
const Pose REST{{"t", 0}, {"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}, {"alpha", 1}};

const QMap<QString, QEasingCurve::Type> EASES{
    {"linear", QEasingCurve::Linear},   {"in", QEasingCurve::InQuad},    {"out", QEasingCurve::OutQuad},
    {"inOut", QEasingCurve::InOutQuad}, {"back", QEasingCurve::OutBack},
};

struct Key {
    Pose pose;
    // Shapes the way from the key before to this one, so that of the first key has no effect on a
    // clip.
    QString ease;
};

/// What a key leaves out is as in the key before.
Key readKey(Node node, Pose pose) {
    for (const pugi::xml_attribute value : node.attributes()) {
        const QString name = value.name();
        if (name == "scale") {
            // Attributes apply in the order in which they are written: scale="2" scaleY="1" gives
            // 2 by 1, but the other way round gives 2 by 2.
            pose["scaleX"] = pose["scaleY"] = toNumber(value.value());
        } else if (pose.contains(name)) {
            pose[name] = toNumber(value.value());
        } else if (name != "ease") {
            throw BuildError("<key> has no '" + name + "'");
        }
    }
    // The ease is not inherited, unlike the pose.
    const QString ease = attribute(node, "ease", "linear");
    if (!EASES.contains(ease)) {
        throw BuildError("unknown ease '" + ease + "'");
    }
    return {pose, ease};
}

std::vector<Key> readKeys(Node layer) {
    std::vector<Key> keys;
    for (const Node node : layer.children("key")) {
        const Key key = readKey(node, keys.empty() ? REST : keys.back().pose);
        // Equal times are allowed and make a jump, as poseAt then starts from the later key. A key
        // without "t" has the time of the one before it.
        if (!keys.empty() && key.pose["t"] < keys.back().pose.value("t")) {
            throw BuildError("keys must be in the order of their times");
        }
        keys.push_back(key);
    }
    if (keys.empty()) {
        throw BuildError("<layer> needs a <key>");
    }
    return keys;
}

Pose poseAt(const std::vector<Key>& keys, double time) {
    // Finds the first key strictly after the moment. Before the first key and from the last one
    // on, the pose of that key holds. The keys must not be empty, which readKeys ensures.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.pose["t"] > time; });
    if (next == keys.begin()) {
        return next->pose;
    }
    Pose pose = std::prev(next)->pose;
    if (next != keys.end()) {
        // The divisor is above zero, as the next key is later than the moment and the previous one
        // is not. From x = 0 at 0 to x = 100 at 0.5, the moment 0.2 gives 0.4 and so x = 40, or 16
        // with the ease "in". The ease "back" goes past 1 for a while, and lerp then overshoots
        // the key.
        const double elapsed = (time - pose["t"]) / (next->pose["t"] - pose["t"]);
        const double progress = QEasingCurve(EASES[next->ease]).valueForProgress(elapsed);
        for (auto [name, value] : pose.asKeyValueRange()) {
            value = std::lerp(value, next->pose[name], progress);
        }
    }
    return pose;
}

QPointF pivotOf(Node layer, QPointF fallback) {
    if (!has(layer, "pivot")) {
        return fallback;
    }
    const QStringList words = wordsOf(attribute(layer, "pivot"));
    return {toNumber(words.value(0)), toNumber(words.value(1))};
}

QJsonObject layerJson(Node layer) {
    QJsonArray keys;
    for (const Key& key : readKeys(layer)) {
        // Each key is written with its full pose, inherited values included, so a reader need not
        // look back.
        QJsonObject object{{"ease", key.ease}};
        for (const auto& [name, value] : key.pose.asKeyValueRange()) {
            object.insert(name, value);
        }
        keys.append(object);
    }
    const QPointF pivot = pivotOf(layer, {0.5, 0.5});
    return {{"picture", requiredAttribute(layer, "picture")},
            {"pivot", QJsonArray{pivot.x(), pivot.y()}},
            {"additive", layer.attribute("additive").as_bool()},
            {"keys", keys}};
}

} // namespace

void poseLayer(Node layer, double time, QPointF centre) {
    // The keys and the pivot have to be read before they are removed below, since the group that
    // remains is plain SVG.
    const Pose pose = poseAt(readKeys(layer), time);
    const QPointF pivot = pivotOf(layer, centre);
    while (layer.remove_child("key")) {
    }
    layer.remove_attribute("pivot");
    layer.set_name("g");
    // A scale of zero shows nothing and gives a matrix without an inverse, so the group is emptied
    // instead. Comparing the text also catches a tiny scale that would be written as "0".
    const bool isFlat = toText(pose["scaleX"]) == "0" || toText(pose["scaleY"]) == "0";
    if (isFlat) {
        layer.remove_children();
        return;
    }
    setAttribute(layer, "opacity", pose["alpha"]);
    // SVG applies the list from right to left: the pivot goes to the origin, the layer is scaled
    // and turned there, and then it moves back with the pose's offset. About the pivot (50, 50), a
    // scale of 2 takes (60, 50) to (10, 0), (20, 0) and finally (70, 50).
    setAttribute(layer, "transform",
                 QString("translate(%1 %2) rotate(%3) scale(%4 %5) translate(%6 %7)")
                     .arg(toText(pivot.x() + pose["x"]), toText(pivot.y() + pose["y"]),
                          toText(pose["rotation"]), toText(pose["scaleX"]), toText(pose["scaleY"]),
                          toText(-pivot.x()), toText(-pivot.y())));
}

QJsonObject timelineJson(Node timeline) {
    QJsonArray layers;
    for (const Node layer : timeline.children("layer")) {
        layers.append(layerJson(layer));
    }
    return {{"duration", toNumber(requiredAttribute(timeline, "duration"))}, {"layers", layers}};
}

} // namespace cardora::assets

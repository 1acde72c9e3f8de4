#pragma once

#include "markup/Xml.h"

#include <QJsonObject>

namespace cardora::assets {

/// Turns a clip's <layer> into a group posed as its <key> children say for the moment `time`.
/// The layer turns and scales about its "pivot", or else about `centre`.
void poseLayer(Node layer, double time, QPointF centre);

/// A <timeline> in the form that the game plays.
[[nodiscard]] QJsonObject timelineJson(Node timeline);

} // namespace cardora::assets

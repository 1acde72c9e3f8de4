#pragma once

#include "platform/motion/Timeline.h"

#include <QString>

#include <map>

namespace cardora {

/// The named timelines of one effect, from `timeline/<id>.json` and the atlas beside it.
class TimelineBundle {
public:
    /// Null when the effect is missing or damaged.
    [[nodiscard]] static Ref<TimelineBundle> load(const QString& id);

    /// Null when the bundle has no such timeline.
    [[nodiscard]] Ref<const Timeline> timeline(const QString& name) const;

private:
    std::map<QString, Ref<const Timeline>> _timelines;
};

} // namespace cardora

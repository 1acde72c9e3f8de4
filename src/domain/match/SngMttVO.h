#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class Value;

/// The player's standing in the ranking by tournament points.
struct SngMttVO {
    [[nodiscard]] static Ref<SngMttVO> parseXML(const Value& object);

    QString ranking = "0";
    QString distance = "0";
    QString inCome = "0";

    /// The trend: 1 is up, 0 unchanged, anything else down.
    int chain = 0;

    /// The number of entries and of first, second and third places, joined by commas.
    QString prize;

    /// The player's points.
    QString soc;
};

} // namespace cardora

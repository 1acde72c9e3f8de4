#pragma once

#include "domain/Lists.h"

#include <map>

namespace cardora {

struct GiftVO;

/// The shop's gifts by currency and then by tab, "0" holding all of a currency. Shared by every reader and
/// never changed once loaded.
struct GiftShelves {
    std::map<QString, RecordList<GiftVO>> bychip;
    std::map<QString, RecordList<GiftVO>> bymirrun;

    [[nodiscard]] const std::map<QString, RecordList<GiftVO>>* shelvesOf(const QString& category) const {
        return category == u"bychip" ? &bychip : category == u"bymirrun" ? &bymirrun : nullptr;
    }
};

} // namespace cardora

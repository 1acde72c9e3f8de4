#pragma once

#include "domain/Lists.h"

namespace cardora {

class Value;
struct LocalPayChannel;
struct ProductVO;

/// The products of a local payment channel's price rows, for one tab page of the store: each of the page's
/// kind, carrying the channel itself.
[[nodiscard]] RecordList<ProductVO> channelProducts(const Value& reply, const QString& pageName,
                                                    const Ref<LocalPayChannel>& channel);

} // namespace cardora

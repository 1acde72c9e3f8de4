#pragma once

#include "platform/core/Ref.h"

#include <QString>

#include <variant>
#include <vector>

namespace cardora {

template <class Record>
using RecordList = std::vector<Ref<Record>>;

/// What a list view shows: its rows, or a text that says why there are none.
template <class Record>
using ListOrHint = std::variant<RecordList<Record>, QString>;

/// A loaded record, or a text that says why it could not be loaded.
template <class Record>
using RecordOrHint = std::variant<Ref<Record>, QString>;

using UidList = std::vector<int>;

} // namespace cardora

#pragma once

#include "domain/Lists.h"

namespace cardora {

class Value;
class Xml;
struct GloryGroup;
struct GloryVO;

/// The merge of the achievement list shipped with the game with the states that the server reports.
namespace GloryList {

/// One entry of the list with the first state of its id, if any.
[[nodiscard]] GloryVO calcGlory(const Xml& element, const Value& states);

/// The career group and the record group, each in the list's order.
[[nodiscard]] RecordList<GloryGroup> groups(const Xml& list, const Value& states);

} // namespace GloryList

} // namespace cardora

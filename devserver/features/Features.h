#pragma once

namespace cardora::devserver {

class Site;

#define FEATURE(name) void add##name(Site& site);
#include "devserver/features/List.inc"
#undef FEATURE

/// Adds the operations, files and login fields of every listed feature, in the list's order.
void addFeatures(Site& site);

} // namespace cardora::devserver

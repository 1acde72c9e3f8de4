/*
 * Expands each entry of List.inc into a call that registers that feature.
 */
#include "devserver/features/Features.h"

namespace cardora::devserver {

void addFeatures(Site& site) {
#define FEATURE(name) add##name(site);
#include "devserver/features/List.inc"
#undef FEATURE
}

} // namespace cardora::devserver

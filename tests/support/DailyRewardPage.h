#pragma once

#include "tests/support/Query.h"

#include <functional>

namespace cardora {

class StageTest;

/// Taps every bubble of the daily reward's page that shows, the dark ones too, and waits until the page has
/// closed with its last lit one. `tapping` taps as the journey's player does; a plain tap if it is empty.
void collectTheDailyBubbles(StageTest& test, const std::function<void(const Query&)>& tapping = {});

} // namespace cardora

#pragma once

#include <QString>

namespace cardora {

/// Opens the activity that the login reply recommends, in the web view with the suffix after its address or
/// in the system browser, and tells whether there was one to open.
bool showRecommendAct(const QString& suffix = {});

} // namespace cardora

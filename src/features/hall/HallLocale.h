#pragma once

#include "framework/localization/Localization.h"

namespace cardora {

/// Arabic labels are plain text, and some have a style of their own.
[[nodiscard]] inline bool isArabicHall() {
    return Localization::currentLocaleId() == u"ar_AR";
}

} // namespace cardora

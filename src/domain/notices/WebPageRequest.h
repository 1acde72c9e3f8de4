#pragma once

#include <QString>

namespace cardora {

/// A web page to show, in the game or in the system's browser.
struct WebPageRequest {
    static constexpr int SYSTEM_BROWSER = 1;

    QString url;

    /// Where the page opens: anything but `SYSTEM_BROWSER` means the game's own web view.
    int tage = 0;
    bool full = false;
};

} // namespace cardora

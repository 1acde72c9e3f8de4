#pragma once

namespace cardora {

/// Counts, lists, throws and uses the player's props, all through the main CGI.
class PropService {
public:
    PropService();

    static void loadThrowableCount();
};

} // namespace cardora

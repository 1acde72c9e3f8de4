#include "devserver/http/Site.h"

namespace cardora::devserver {

/// What the client reports and the servers only acknowledge.
void addReports(Site& site) {
    for (const char* report :
         {"tj/proxy", "tj/loginNineOne", "tj/game", "break/report", "mobile/GiveToken", "mobile/token"}) {
        site.constant(report, result(0));
    }
}

} // namespace cardora::devserver

#pragma once

#include "devserver/StandIn.h"
#include "framework/service/IHttpService.h"
#include "tests/support/StandInNetwork.h"
#include "tests/support/SteppedTest.h"

namespace cardora {

/// A stepped test whose network is a stand-in, for what talks to the servers without any screen.
class ServedTest : public SteppedTest {
protected:
    ServedTest() { httpService().setDefaultURL(server.site().address(devserver::Site::MAIN_CGI)); }

    devserver::StandIn server;
    StandInNetwork network{server};
};

} // namespace cardora

#include "features/login/gate/GatePopUp.h"

#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/model/UserData.h"
#include "platform/display/Quad.h"
#include "platform/widgets/PopUpManager.h"

namespace cardora {

namespace {

constexpr double DIMMING = 0.5;

/// The panel stands on whole pixels, which may be not quite the middle of the screen.
constexpr QSizeF OVERHANG{2, 2};

} // namespace

// A page belongs to the login that it guards: the login's end takes it off the stage with all else that the
// login showed, and nothing else holds it.
GatePopUp::GatePopUp(QSizeF size, const char* titleId, std::optional<Event<>> previousPage)
    : LoginFormPopUp(size, titleId), _previousPage(previousPage) {}

void GatePopUp::show() {
    popUpManager().addPopUp(refTo(this), {.modal = false});
}

void GatePopUp::initialize() {
    const auto shade = add<Quad>(runtimeInfo().stageSize() + OVERHANG, BLACK);
    shade->setAlpha(DIMMING);
    shade->centerAt(frameArea().center());
    LoginFormPopUp::initialize();
}

void GatePopUp::closeButtonHandler() {
    if (_previousPage)
        leadTo(*_previousPage);
    else
        dispose();
}

void GatePopUp::leadTo(Event<> page) {
    dispose();
    context().dispatchEventWith(page);
}

void GatePopUp::post(const char* act, IHttpService::Params fields, const HttpResultCallback& reply,
                     const HttpFailureCallback& failure) {
    fields.insert(fields.begin(), {{"mod", "fbloginpwd"}, {"act", act}});
    httpService().POST(fields, reply, failure);
}

} // namespace cardora

#pragma once

#include "platform/display/Quad.h"
#include "util/TouchHelper.h"

namespace cardora {

/// An invisible sheet over the whole stage on its native layer, beneath a web page, that tells when the
/// player taps beside the page. It is on the layer from `cover` until `uncover`.
class TapCover : public Quad {
public:
    TapCover();

    Signal<> tapped;

    void cover();
    void uncover();

private:
    void onTouch(const Touch& touch);

    TouchHelper _taps;
};

} // namespace cardora

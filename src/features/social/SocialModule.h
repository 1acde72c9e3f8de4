#pragma once

#include "framework/module/ModuleBase.h"

namespace cardora {

/// Decides whether sharing is offered, routes each share to its platforms, and has the main CGI turn the
/// game's notable moments into stories for the social network.
class SocialModule : public ModuleBase {
public:
    void initialize() override;
};

} // namespace cardora

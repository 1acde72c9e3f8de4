#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Timeout.h"

namespace cardora {

class Xml;

/// The store's goods: the props configuration, kept whole, and the products of the pay configuration, which
/// the purchase service prices before they are published. At most one load runs at a time, and a published
/// catalogue stands until the login's end, which drops whatever is still on its way.
class StoreCatalogue : public Owner {
public:
    /// Drops the lists, loads the props configuration and, a moment later, the pay configuration.
    void startLogin();

    void loadPropsConfiguration();
    void loadPayConfiguration();

    [[nodiscard]] bool isLoaded() const { return _isLoaded; }

private:
    void onPayConfiguration(const Xml& document);
    void onPayConfigurationFailed();

    LoginState<bool> _isLoading;
    LoginState<bool> _isLoaded;
    Timeout _payConfigurationDelay;
};

} // namespace cardora

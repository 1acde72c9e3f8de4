#pragma once

#include "platform/core/Timeout.h"

namespace cardora {

class Xml;

/// The store's goods: the props configuration, kept whole, and the products of the pay configuration, which
/// the purchase service prices before they are published. At most one load runs at a time, and a published
/// catalogue stands until the next login.
class StoreCatalogue : public Owner {
public:
    /// Drops the lists, loads the props configuration and, a moment later, the pay configuration.
    void startLogin();
    /// Whatever is still on its way belongs to a login that has ended.
    void forgetLogin();

    void loadPropsConfiguration();
    void loadPayConfiguration();

    [[nodiscard]] bool isLoaded() const { return _isLoaded; }

private:
    void onPayConfiguration(const Xml& document);
    void onPayConfigurationFailed();

    bool _isLoading = false;
    bool _isLoaded = false;
    Timeout _payConfigurationDelay;
    /// Tells the replies of one login's loads from those of another.
    int _loadNumber = 0;
};

} // namespace cardora

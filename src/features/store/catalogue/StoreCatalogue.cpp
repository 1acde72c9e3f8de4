/*
 * Loads the two store configurations through the remote cache and publishes the goods in the
 * model. The props document is stored whole, while the pay configuration is parsed into four
 * lists, handed to the purchase service if there is one, and published by a callback. Two flags
 * that last for one login keep a second load from starting, and a failure clears only the loading
 * flag, so that a later call can try again.
 */
#include "features/store/catalogue/StoreCatalogue.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/PayConfiguration.h"
#include "domain/store/ProductVO.h"
#include "features/store/purchase/IPurchaseService.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/service/ServiceLocator.h"
#include "framework/task/LoginTime.h"

#include <array>

namespace cardora {

namespace {

constexpr auto PAY_CONFIGURATION_DELAY = 500ms;
constexpr char PARTNER_CHANNEL[] = "ios_tessary";

constexpr std::array PRODUCT_LISTS{&ModelKeys::STORE_PRODUCT_LIST_CHIPS, &ModelKeys::STORE_PRODUCT_LIST_VX,
                                   &ModelKeys::STORE_PRODUCT_LIST_PROPS, &ModelKeys::STORE_PRODUCT_LIST_VIPS};

// The player's channel decides which user field holds the address, so user data must be present;
// loadPayConfiguration() checks that first.
QString payConfigurationUrl() {
    const bool isPartner = userField("channel").toString() == PARTNER_CHANNEL;
    return userField(isPartner ? "TESSARY_CONF" : "PAY_CONF").toString();
}

// May be null, in which case the products are published as they were parsed.
IPurchaseService* purchaseService() {
    return ServiceLocator::firstService<IPurchaseService>();
}

} // namespace

void StoreCatalogue::startLogin() {
    model().clearData(ModelKeys::STORE_BUY_HISTORY);
    for (const auto* key : PRODUCT_LISTS)
        model().clearData(*key);
    loadPropsConfiguration();
    // If the store is opened within these 500 ms, the load starts there, and this call then
    // returns at once unless that load has already failed.
    _payConfigurationDelay =
        setTimeout(PAY_CONFIGURATION_DELAY, {this, &StoreCatalogue::loadPayConfiguration});
}

void StoreCatalogue::loadPropsConfiguration() {
    if (!userData())
        return;
    remoteCacheService().cacheXML(userField("PROPS_ROOT").toString(),
                                  {this, [](const Xml& document) {
                                       model().setData(ModelKeys::STORE_PRODUCT_LIST_PROPS_ALL, document);
                                   }});
}

void StoreCatalogue::loadPayConfiguration() {
    if (_isLoading || _isLoaded || !userData())
        return;
    // Stays set until publish runs or the load fails, so the purchase service's work between the
    // document and the lists counts as loading too.
    _isLoading = true;
    // The cache is the run's, and answers a login that has ended too.
    const OwnerToken login = thisLogin().token();
    remoteCacheService().cacheXML(payConfigurationUrl(),
                                  {this,
                                   [this, login](const Xml& document) {
                                       // Without this test, a document asked for before a logout
                                       // could fill the lists of the next player.
                                       if (!login.expired())
                                           onPayConfiguration(document);
                                   }},
                                  {this, [this, login] {
                                       if (!login.expired())
                                           onPayConfigurationFailed();
                                   }});
}

void StoreCatalogue::onPayConfiguration(const Xml& document) {
    IPurchaseService* service = purchaseService();
    // The service sees the goods twice: each product as it is parsed, and further down the
    // finished lists.
    const PayConfiguration products =
        PayConfiguration::parse(document, [service](ProductVO& product, const Xml& element) {
            if (service)
                service->postProductConstruct(product, element);
        });
    // The products are captured by value, because the service can hold on to this callback after
    // the method has returned.
    const Callback<> publish =
        forThisLogin({this, [this, products] {
                          _isLoading = false;
                          model().setData(ModelKeys::STORE_PRODUCT_LIST_CHIPS, products.chips);
                          model().setData(ModelKeys::STORE_PRODUCT_LIST_VX, products.mirruns);
                          model().setData(ModelKeys::STORE_PRODUCT_LIST_PROPS, products.props);
                          // Without cards the key gets a message instead of an empty list, so its
                          // readers must expect a text as well.
                          if (products.cards.empty())
                              model().setData(ModelKeys::STORE_PRODUCT_LIST_VIPS,
                                              Localization::getText("HALL.CAN_NOT_FIND_MATCH"));
                          else
                              model().setData(ModelKeys::STORE_PRODUCT_LIST_VIPS, products.cards);
                          // Set only once the four lists are in the model, so isLoaded() means
                          // that they can be read.
                          _isLoaded = true;
                          // The owned amounts are written into the product records, and these are
                          // new, so the props are asked for again.
                          context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
                      }});
    // With a service, nothing is published until it calls back.
    if (service)
        service->postProductConfigLoaded(products.chips, products.mirruns, products.props, products.cards,
                                         publish);
    else
        publish();
}

// _isLoaded stays false, and the message takes the place of the products in all four lists.
void StoreCatalogue::onPayConfigurationFailed() {
    _isLoading = false;
    const QString message = Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
    for (const auto* key : PRODUCT_LISTS)
        model().setData(*key, message);
}

} // namespace cardora

#include "devserver/features/StoreLedger.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/ProductVO.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/Random.h"
#include "tests/journeys/store/StoreJourney.h"

namespace cardora {

namespace {

constexpr int RUNS = 200;
constexpr std::uint64_t SEED = 1905;

/// What may go wrong in one run. A logout comes while the purchase is under way, a later login once it has
/// settled; a restart of the game itself is the failure journeys' (a process holds one game).
enum class Fault {
    None,
    Declined,
    SilentDelivery,
    RubbishDelivery,
    RefusedDelivery,
    ConsumeFails,
    Logout,
    LaterLogin
};
constexpr std::array FAULTS{Fault::None,
                            Fault::None,
                            Fault::Declined,
                            Fault::SilentDelivery,
                            Fault::RubbishDelivery,
                            Fault::RefusedDelivery,
                            Fault::ConsumeFails,
                            Fault::Logout,
                            Fault::LaterLogin};

bool leavesDeliveryUnanswered(Fault fault) {
    return fault == Fault::SilentDelivery || fault == Fault::RubbishDelivery ||
           fault == Fault::RefusedDelivery;
}

} // namespace

// Purchases of random goods, with declines, silent, unreadable and refused deliveries, failing consumptions,
// logouts in the middle and later logins: whatever the store charged is credited exactly once, nothing is
// consumed before the pay CGI has answered it readably, and the balance shown is the server's.
TEST_F(StoreJourney, SeededPurchasesAreEachCreditedOnceWhateverGoesWrong) {
    Random chance(SEED);
    logIn();
    const auto& delivered = devserver::deliveredOrders(server.world());
    const auto expectConsumedOnlyWhenDelivered = [&](int run) {
        for (const QString& order : billing().consumedOrders())
            ASSERT_TRUE(delivered.contains(order)) << "run " << run << " consumed " << order.toStdString();
    };

    for (int run = 0; run < RUNS; ++run) {
        waitUntil([] { return !productsOnSale().empty(); }, "the products");
        const auto products = productsOnSale();
        const Ref<ProductVO> product = products[size_t(chance.below(int(products.size())))];
        const Fault fault = FAULTS[size_t(chance.below(int(FAULTS.size())))];
        billing().behaviour = {.declines = fault == Fault::Declined,
                               .failsConsume = fault == Fault::ConsumeFails};
        // For the whole run, so that an earlier purchase handed over first does not take the fault.
        if (fault == Fault::SilentDelivery)
            server.on("pay/delivery").silence();
        if (fault == Fault::RubbishDelivery)
            server.on("pay/delivery").rubbish();
        if (fault == Fault::RefusedDelivery)
            server.on("pay/delivery").refuse();

        const qsizetype chargedBefore = billing().chargedOrders().size();
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, product);
        if (fault == Fault::Logout) {
            advance(Duration(std::chrono::milliseconds(chance.between(0, 400))));
            logOut();
            logIn();
        }
        advance(Duration(std::chrono::milliseconds(chance.between(50, 3000))));
        expectConsumedOnlyWhenDelivered(run);
        if (fault == Fault::LaterLogin) {
            logOut();
            logIn();
        }
        advance(Duration(std::chrono::milliseconds(chance.between(0, 6000))));
        expectConsumedOnlyWhenDelivered(run);
        // Unanswered, the purchase stays with the app store until the next login or purchase hands it over.
        if (leavesDeliveryUnanswered(fault)) {
            for (const QString& order : billing().chargedOrders().mid(chargedBefore))
                EXPECT_FALSE(billing().consumedOrders().contains(order)) << "run " << run;
        }
        server.restore("pay/delivery");
    }

    // A last login hands over whatever is still owned, without any fault.
    billing().behaviour = {};
    logOut();
    logIn();
    advance(30s);
    expectConsumedOnlyWhenDelivered(RUNS);
    EXPECT_EQ(billing().consumedOrders().size(), billing().chargedOrders().size());
    EXPECT_EQ(delivered.size(), size_t(billing().chargedOrders().size()));
    EXPECT_GT(billing().chargedOrders().size(), RUNS / 3);

    for (const QString& order : billing().chargedOrders())
        EXPECT_TRUE(delivered.contains(order)) << order.toStdString();
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
    EXPECT_EQ(userField("mirrun").toInt(), server.player().gold());
}

} // namespace cardora

#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace cardora {

/// One way to pay without the app store, as the server lists it, with the client's own additions. A record
/// is shared, not copied: the button that announced it, the page and the rows it priced hold the same one.
struct LocalPayChannel {
    /// The app store's choice among the channels.
    static constexpr char APP_STORE[] = "-1";
    /// The client's own groups of the panel, into which the server's kinds are sorted.
    static constexpr char CARD_GROUP[] = "1";
    static constexpr char ACCOUNT_GROUP[] = "2";

    /// The server's object, which travels on untouched into the requests about it.
    Value fields;

    [[nodiscard]] static Ref<LocalPayChannel> appStore() {
        return make<LocalPayChannel>(Value::object({{"payType", APP_STORE}}));
    }

    /// A number of the same value reads alike.
    [[nodiscard]] QString payType() const { return fields["payType"].toString(); }
    [[nodiscard]] QString tab() const { return fields["tab"].toString(); }
    [[nodiscard]] QString stab() const { return fields["stab"].toString(); }
    [[nodiscard]] QString img() const { return fields["img"].toString(); }
    [[nodiscard]] bool isAppStore() const { return payType() == APP_STORE; }
    [[nodiscard]] bool isSpecialCard() const { return fields["isSpecialCard"].isTruthy(); }
    [[nodiscard]] bool isSmsPay() const { return fields["isSmsPay"].isTruthy(); }
    /// Whether the record says anything of the gateway, and whether it pays through it.
    [[nodiscard]] bool hasMimopay() const { return fields.has("isMimopay"); }
    [[nodiscard]] bool isMimopay() const { return fields["isMimopay"].isTruthy(); }
};

} // namespace cardora

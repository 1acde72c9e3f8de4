#pragma once

#include "platform/display/Sprite.h"

#include <functional>

namespace cardora {

class Button;
class TextInput;
struct LocalPayChoice;

/// What a form of the local payment control needs to know of it: the page type of its requests and the
/// channel chosen last on its page.
struct LocalPayFormOwner {
    std::function<int()> pageType;
    std::function<const LocalPayChoice&()> chosen;
};

/// Where a prepaid card is redeemed: its code and its password, checked by the server.
class CardCodeForm : public Sprite {
public:
    CardCodeForm(LocalPayFormOwner owner, double width);

    /// Empties both fields.
    void reset();

private:
    void confirm();
    void onRedeemed(const QString& reply);
    static void emptyField(TextInput& field);

    LocalPayFormOwner _owner;
    Ref<TextInput> _card;
    Ref<TextInput> _password;
};

/// Where the gateway's top-up channels take an account or code: the server gives the order, the gateway
/// takes the payment.
class GatewayAccountForm : public Sprite {
public:
    GatewayAccountForm(LocalPayFormOwner owner, double width);

    void reset();

private:
    void confirm();
    void onOrder(const QString& reply);
    void startTopUp();
    void onOutcome();

    LocalPayFormOwner _owner;
    Ref<TextInput> _account;
    /// The entry of the last confirm.
    QString _typed;
};

} // namespace cardora

/*
 * Holds two payment forms. One posts a typed card and password to the server and shows the
 * verdict. The other asks the server for an order, passes it to the payment gateway and starts the
 * top-up with the typed account some frames later; the outcome comes back as an event. Both ask
 * their owner for the chosen channel when they need it instead of keeping it, so it can change
 * between two steps and can also be absent.
 */
#include "features/store/localpay/LocalPayForms.h"

#include "domain/CommandEventNames.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/LocalPayChoice.h"
#include "features/store/purchase/MimopayAndroidPurchaseService.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

// Width kept free beside a text field, so that the confirm button, 120 wide, fits next to it.
constexpr double FIELD_SPARE = 180;
constexpr double FIELD_HEIGHT = 50;
constexpr double FIELD_GAP = 18;
constexpr double FIELD_TEXT_SIZE = 24;
constexpr double FIELD_PADDING = 12;
constexpr int MAX_CHARS = 120;
constexpr QSizeF BUTTON{120, 64};
constexpr double ACCOUNT_INSET = 8;
// Frames between setting up the gateway with an order and starting the top-up.
constexpr int TOP_UP_FRAMES = 10;
constexpr SlicedSkin CONFIRM_UP{"store_buy_button_common", {16, 12, 8, 20}};
constexpr SlicedSkin CONFIRM_DOWN{"store_buy_button_dark", {8, 8, 4, 8}};
/// The gateway channels whose top-up takes the typed account.
constexpr std::array TOP_UP_CHANNELS{"sevelin", "smartfren"};
/// What the gateway's order names, whatever the row.
constexpr char ORDER_PRODUCT[] = "5000";
constexpr char ORDER_CURRENCY[] = "VND";

// The prompt is a localization key, not the text itself.
Ref<TextInput> addField(Sprite& form, const char* prompt, double width) {
    const TextFormat format = textStyles().smallLightTextFormat;
    const auto field =
        form.add<TextInput>(Skins::inputScale9Textures, format.withSize(layoutScale(FIELD_TEXT_SIZE)));
    field->setPrompt(Localization::getText(prompt), textStyles().mirrunAccountSmallTextFormat);
    field->setPromptHiddenWhileFocused(true);
    field->setMaxChars(MAX_CHARS);
    field->setPadding(paddingOf(layoutScale(FIELD_PADDING), 0));
    field->setSize(width, layoutScale(FIELD_HEIGHT));
    return field;
}

Ref<DynamicHitAreaButton> addConfirm(Sprite& form) {
    const auto button = form.add<DynamicHitAreaButton>(CONFIRM_UP, CONFIRM_DOWN, CONFIRM_DOWN);
    button->setLabel(Localization::getText("INTRO.CONFIRM"), textStyles().newStoreBuyButtonFmt);
    button->setSize(layoutScale(BUTTON));
    return button;
}

// A code that the map does not know gives an empty text.
QString resultText(const char* code) {
    return Localization::findMapText("STORE.BUY_RESULT_MSG", code).value_or(QString());
}

} // namespace

CardCodeForm::CardCodeForm(LocalPayFormOwner owner, double width) : _owner(std::move(owner)) {
    const double fieldWidth = width - layoutScale(FIELD_SPARE);
    _card = addField(*this, "STORE.STORE_LOCAL_PAY_ACCOUNT_INPUT", fieldWidth);
    _card->setReturnKey(Qt::EnterKeyNext);
    _password = addField(*this, "STORE.STORE_LOCAL_PAY_PSW_INPUT", fieldWidth);
    _password->setReturnKey(Qt::EnterKeyDone);
    _password->setY(_card->height() + layoutScale(FIELD_GAP));
    // Enter leads from the card to the password, and there it only gives up the focus; sending is
    // left to the confirm button.
    _card->entered.add({this, [this] { _password->setFocus(); }});
    _password->entered.add({this, [this] {
                                _card->clearFocus();
                                _password->clearFocus();
                            }});
    // The password is masked from the moment it gets the focus and stays so while it holds text.
    // Left empty, it goes back to plain display.
    _password->focusIn.add({this, [this] { _password->setDisplayAsPassword(true); }});
    _password->focusOut.add({this, [this] {
                                 if (_password->text().isEmpty())
                                     _password->setDisplayAsPassword(false);
                             }});
    const auto button = addConfirm(*this);
    const double pair = _password->y() + _password->height();
    // Centred in the free strip and against both fields together. In design pixels, 180 less 120
    // leaves 30 on either side, and the fields span 50 + 18 + 50 = 118, which puts the button 27
    // from the top.
    button->setPosition(fieldWidth + (width - fieldWidth - button->width()) / 2,
                        (pair - button->height()) / 2);
    button->triggered.add({this, &CardCodeForm::confirm});
}

// Blanks count as typed: the server judges the card.
void CardCodeForm::confirm() {
    if (_card->text().isEmpty() || _password->text().isEmpty())
        return Utils::showTopTipById("STORE.STORE_LOCAL_PAY_CADR_PAY_TIP");
    // The channel may be absent; the card is then sent all the same, with an empty tab and stab.
    const LocalPayChannel* channel = _owner.chosen().data.get();
    httpService().POST({{"mod", "morePay"},
                        {"act", "card"},
                        {"tab", channel ? channel->tab() : QString()},
                        {"stab", channel ? channel->stab() : QString()},
                        {"card", _card->text()},
                        {"psd", _password->text()},
                        {"type", _owner.pageType()}},
                       {this, &CardCodeForm::onRedeemed}, Callback<>(&Utils::badNetworkHandler),
                       Callback<>(&Utils::badNetworkHandler));
}

void CardCodeForm::onRedeemed(const QString& reply) {
    // An empty reply is passed over in silence and leaves both fields as typed, whereas one that
    // is not an object is reported as network trouble.
    if (reply.isEmpty())
        return;
    const Value answer = Value::parse(reply);
    if (!answer.isObject())
        return Utils::badNetworkHandler();
    // Only a ret of "0" counts as redeemed. A message from the server goes before the local texts:
    // without m_Message, ret "0" shows the text of code "0", and anything else that of "-96".
    const bool isRedeemed = answer["ret"].toString() == "0";
    const QString message =
        answer["m_Message"].exists() ? answer["m_Message"].toString() : resultText(isRedeemed ? "0" : "-96");
    Utils::showTopTip(message);
    // After a refusal the card number stays for another try, while the password has to be typed
    // again in either case.
    if (isRedeemed)
        emptyField(*_card);
    emptyField(*_password);
}

void CardCodeForm::reset() {
    emptyField(*_card);
    emptyField(*_password);
}

// Also ends the masking, which focusOut would do only when the field next loses the focus.
void CardCodeForm::emptyField(TextInput& field) {
    field.setText({});
    field.setDisplayAsPassword(false);
}

GatewayAccountForm::GatewayAccountForm(LocalPayFormOwner owner, double width) : _owner(std::move(owner)) {
    // The button is made first because the field is centred on its height: 64 against 50 design
    // pixels puts the field 7 from the top.
    const auto button = addConfirm(*this);
    const double inset = layoutScale(ACCOUNT_INSET);
    button->setX(width - inset - button->width());
    _account = addField(*this, "STORE.STORE_LOCAL_PAY_ACCOUNT_INPUT", width - layoutScale(FIELD_SPARE));
    _account->setPosition(inset, (button->height() - _account->height()) / 2);
    button->triggered.add({this, &GatewayAccountForm::confirm});
    // The top-up's outcome arrives through the context rather than as a result of the call, and
    // all four outcomes empty the field alike, cancelling included.
    for (const auto& outcome : {CommandEventNames::STORE_MIMOPAY_PURCHASE_SUCCESSED,
                                CommandEventNames::STORE_MIMOPAY_PURCHASE_ERROR,
                                CommandEventNames::STORE_MIMOPAY_PURCHASE_FETAL_ERROR,
                                CommandEventNames::STORE_MIMOPAY_PURCHASE_CANCELED})
        context().addEventListener(outcome, {this, &GatewayAccountForm::onOutcome});
}

void GatewayAccountForm::confirm() {
    // Keeps the account as it was when confirmed: the top-up starts only after the order's reply
    // and some frames more, and the field may have been edited by then.
    _typed = _account->text();
    if (_typed.isEmpty())
        return Utils::showTopTipById("STORE.STORE_LOCAL_PAY_CADR_PAY_TIP");
    // Checked before the server is asked, so that no order is requested where the gateway cannot
    // be used.
    if (!MimopayAndroidPurchaseService::instance().isAvailable())
        return Utils::showTopTip(resultText("-93"));
    Utils::showTopTip(resultText("-95"));
    httpService().POST({{"mod", "mimopay"}, {"act", "getOrderId"}, {"payType", _owner.pageType()}},
                       {this, &GatewayAccountForm::onOrder}, Callback<>(&Utils::badNetworkHandler),
                       Callback<>(&Utils::badNetworkHandler));
}

// The top-up goes to the channel chosen last, which may not be the one that the order was asked for.
void GatewayAccountForm::onOrder(const QString& reply) {
    const Value order = Value::parse(reply);
    // Without a readable order, a ret of "0" and a chosen channel, the gateway is not touched.
    if (!order.isObject() || order["ret"].toString() != "0" || !_owner.chosen().data)
        return;
    auto& gateway = MimopayAndroidPurchaseService::instance();
    // The player and the order reach the gateway here; executeTopup() later passes only the
    // channel and the account.
    gateway.initialize(userField("uid").toString(), ORDER_PRODUCT, order["orderId"].toString(),
                       ORDER_CURRENCY);
    gateway.enableLog(true);
    gateway.enableGateway(true);
    const QString channel = _owner.chosen().data->stab();
    // Only the listed channels go on to a top-up. For another one the gateway has been set up with
    // the order, and nothing more is started here.
    if (std::ranges::find(TOP_UP_CHANNELS, channel) != TOP_UP_CHANNELS.end())
        taskExecutor().callLater({this, &GatewayAccountForm::startTopUp}, TOP_UP_FRAMES);
}

void GatewayAccountForm::startTopUp() {
    // Looked up again, because the choice may have changed or gone during the frames of waiting.
    if (const auto& channel = _owner.chosen().data)
        MimopayAndroidPurchaseService::instance().executeTopup(channel->stab(), _typed);
}

void GatewayAccountForm::onOutcome() {
    _account->setText({});
}

// Forgets the confirmed account along with the visible text.
void GatewayAccountForm::reset() {
    _account->setText({});
    _typed.clear();
}

} // namespace cardora

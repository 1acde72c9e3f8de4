/*
 * Runs the bank itself: it shows the chips in the game and in the bank and moves an amount typed
 * on the number pad from one to the other. show opens it locked while a password is set, until the
 * refresh says whether that password is needed; popUp opens it unlocked after the password has
 * been checked. The tab gives the direction, _dataMoneyLabel holds the amount as digits with "0"
 * for none, and _amountResets counts its fresh starts. onConfirm sends the move and onMoved takes
 * the answer, using the tab and count from the time of sending.
 */
#include "features/profile/bank/newCashPopup.h"

#include "domain/Amount.h"
#include "domain/UIEventNames.h"
#include "features/profile/bank/BankRequest.h"
#include "features/profile/bank/VipOffer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/tabs/TabNavigator.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{760, 460};
constexpr double HEADER = 90;
constexpr double BOTTOM = 24;
constexpr double TABS_WIDTH = 580;
constexpr double EDGE = 40;
constexpr QSizeF PASSWORD_BUTTON{64, 64};

constexpr double BALANCES_TOP = 104;
constexpr double BALANCE_LINE = 34;
constexpr QRectF FIELD{EDGE, 184, SIZE.width() - 2 * EDGE, 66};
constexpr double FIELD_INSET = 20;
constexpr SlicedSkin FIELD_FRAME{"bank-amount-field", {14, 14, 4, 4}};

constexpr double PAD_TOP = 270;
constexpr QSizeF KEY{104, 70};
constexpr double KEY_GAP = 12;
constexpr int KEYS_IN_ROW = 6;
constexpr SlicedSkin KEY_UP{"bank-key-up", {14, 14, 4, 4}};
constexpr SlicedSkin KEY_DOWN{"bank-key-down", {14, 14, 4, 4}};

constexpr double FIRST_ALPHA = 0.5;
constexpr auto FADE = 0.3s;
constexpr int REFRESH_RETRIES = 3;

constexpr char PASSWORD_SET_ICON[] = "new_privatebank_exist_password_flag_down";
constexpr char NO_PASSWORD_ICON[] = "new_privatebank_inexistence_password_flag_up";

// Answers to saving and drawing; the refresh answer uses 0 and 1 in another sense, see onRefresh.
enum Reply { REFUSED = 0, DONE = 1, SHORT = -3 };

QString balanceText(const char* textId, qint64 chips) {
    return Localization::getText(textId, Localization::getText("COMMON.NUMBER_CURRENCY_LABEL"),
                                 Amount(chips));
}

void keepBankMoney(const Value& reply) {
    // A reply without a numeric bankmoney leaves the stored balance alone rather than zeroing it.
    if (const auto bank = reply["bankmoney"].number(); bank && userData())
        userData()->set("bank_money", qint64(*bank));
}

} // namespace

newCashPopup::newCashPopup() : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER, BOTTOM) {
    // The event can come before the first opening, which is why updatePasswordIcon tests
    // isInitialized.
    context().addEventListener(UIEventNames::PRIVATE_BANK_UPDATE_SET_PASSWORD_ICON,
                               {this, &newCashPopup::updatePasswordIcon});
}

void newCashPopup::show() {
    // With a password set, the confirm and password buttons stay disabled until onRefresh sees tag
    // 0.
    _awaitsRefresh = userField("bank_password").isTruthy();
    if (!isOpen())
        fadeIn();
    updateLocks();
    showBalances(userField("money").toLong(), userField("bank_money").toLong());
    refresh();
}

void newCashPopup::popUp() {
    BankRequest::post("bankClick", {});
    // Lifts a lock that an earlier show may have left.
    _awaitsRefresh = false;
    if (!isOpen())
        fadeIn();
    updateLocks();
    showBalances(userField("money").toLong(), userField("bank_money").toLong());
}

void newCashPopup::hide() {
    removeFromParent();
}

void newCashPopup::fadeIn() {
    // Set before open, so the pop-up is already half transparent when it first appears.
    setAlpha(FIRST_ALPHA);
    open();
    tween(this, FADE).alpha(1);
}

void newCashPopup::initialize() {
    DefaultPopUp::initialize();
    addHeader();
    addBalances();
    addAmountField();
    addNumberPad();
}

void newCashPopup::addHeader() {
    _passwordButton = add<DynamicHitAreaButton>(NO_PASSWORD_ICON);
    placeIn(*_passwordButton,
            QRectF(layoutScale(EDGE / 2), 0, layoutScale(PASSWORD_BUTTON.width()), HEADER_HEIGHT));
    _passwordButton->triggered.add({this, &newCashPopup::onPasswordButton});

    _tabs = add<TabNavigator>(layoutScale(TABS_WIDTH));
    // onTabChange uses _amount and _confirmButton, which later steps of initialize make, so no tab
    // may be chosen before they are done.
    _tabs->addEventListener(TabBar::TAB_CHANGE, {this, &newCashPopup::onTabChange});
    _tabs->setBtnText({Localization::getText("LOGIN.SAVE_MONEY"), Localization::getText("LOGIN.DRAW_MONEY")});
    placeIn(*_tabs, headerArea());
}

void newCashPopup::addBalances() {
    const QRectF row(layoutScale(EDGE), layoutScale(BALANCES_TOP), POPUP_WIDTH - layoutScale(2 * EDGE),
                     layoutScale(BALANCE_LINE));
    const auto addCaption = [&](const char* textId, Align align) {
        const auto caption = add<Label>(Localization::getText(textId), textStyles().bankgameassetlabelFmt);
        caption->setTouchable(false);
        placeIn(*caption, row, align);
    };
    addCaption("LOGIN.GAME_ASSETS_LABEL", Align::Start);
    addCaption("LOGIN.BANK_ASSETS_LABEL", Align::End);
    _gameMoney = add<Label>(QString(), textStyles().bankGameMoneyFmt);
    _bankMoney = add<Label>(QString(), textStyles().bankGameMoneyFmt.aligned(TextAlign::Right));
    for (const auto& label : {_gameMoney, _bankMoney}) {
        label->setTouchable(false);
        label->setVerticalAlign(Align::Center);
        // Each label takes half the row: at a scale of 1 the row runs from 40 to 720, so the
        // game's chips start at 40 and the bank's at 380, both on the line under the captions.
        label->setSize(row.width() / 2, row.height());
        label->setY(row.bottom());
    }
    _gameMoney->setX(row.left());
    _bankMoney->setX(row.center().x());
}

void newCashPopup::addAmountField() {
    const QRectF field = layoutScale(FIELD);
    FIELD_FRAME.addTo(*this, field)->setTouchable(false);
    _amount = add<Label>();
    _amount->setTouchable(false);
    _amount->setVerticalAlign(Align::Center);
    _amount->setAlign(TextAlign::Center);
    fitTo(*_amount, field);
    // This button empties the whole amount; _clearButton on the pad takes off one digit.
    _deleteButton = add<DynamicHitAreaButton>("bank-clear-field-icon");
    placeIn(*_deleteButton, field - QMarginsF(0, 0, layoutScale(FIELD_INSET), 0), Align::End);
    _deleteButton->triggered.add({this, &newCashPopup::onClear});
}

void newCashPopup::addNumberPad() {
    const double pitch = layoutScale(KEY.width() + KEY_GAP);
    // The last gap is taken off before centring: at a scale of 1, 6 * 116 - 12 = 684, which leaves
    // 38 on either side of 760.
    const double left = layoutCenter(0, POPUP_WIDTH, pitch * KEYS_IN_ROW - layoutScale(KEY_GAP));
    const auto place = [&](Button& key, int index) {
        key.setSize(layoutScale(KEY));
        key.setPosition(left + pitch * (index % KEYS_IN_ROW),
                        layoutScale(PAD_TOP) + layoutScale(KEY.height() + KEY_GAP) * (index / KEYS_IN_ROW));
    };
    // -1 keeps the sixth place free for backspace. The eleven entries cover places 0 to 10, so 6
    // opens the second row, and place 11 is left for the confirm button.
    const int digits[] = {1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 0};
    for (int index = 0; index < int(std::size(digits)); ++index) {
        if (digits[index] < 0)
            continue;
        const int digit = digits[index];
        const auto key = add<Button>(KEY_UP, KEY_DOWN);
        key->setLabel(QString::number(digit), textStyles().bankkeyBoardNumberLabelFmt);
        key->triggered.add({this, [this, digit] { onDigit(digit); }});
        place(*key, index);
    }
    _clearButton = add<Button>(KEY_UP, KEY_DOWN);
    _clearButton->setIcon(Skin("bank-backspace-icon"));
    _clearButton->triggered.add({this, &newCashPopup::onBackspace});
    place(*_clearButton, KEYS_IN_ROW - 1);

    _confirmButton = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                               Skins::disabledScale9Textures);
    _confirmButton->setLabel(Localization::getText("LOGIN.SAVE_BANK"), textStyles().middleLightTextFormat);
    _confirmButton->triggered.add({this, &newCashPopup::onConfirm});
    place(*_confirmButton, 2 * KEYS_IN_ROW - 1);
}

void newCashPopup::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // The balances are copied at each opening and serve as the ceiling for typed amounts; onMoved
    // renews them after a move.
    _bankMoneyNumber = userField("bank_money").toLong();
    _gameMoneyNumber = userField("money").toLong();
    // With no chips in the game there is nothing to save, so drawing comes up first.
    _tabs->gotoTab(_gameMoneyNumber == 0 ? WITHDRAWAL : DEPOSIT);
    _confirmButton->setLabel(
        Localization::getText(tab() == WITHDRAWAL ? "LOGIN.DRAW_BANK" : "LOGIN.SAVE_BANK"));
    _dataMoneyLabel = "0";
    // A new opening counts as a reset, so an answer still on its way leaves the new amount alone.
    ++_amountResets;
    showAmount();
    updatePasswordIcon();
}

void newCashPopup::showBalances(qint64 game, qint64 bank) {
    validate();
    _gameMoney->setText(balanceText("LOGIN.GAME_ASSETS", game));
    _bankMoney->setText(balanceText("LOGIN.BANK_ASSETS", bank));
}

void newCashPopup::showAmount() {
    const bool isEmpty = _dataMoneyLabel == "0";
    _amount->setFormat(
        (isEmpty ? textStyles().bankDefaultInputMoneyLabelFmt : textStyles().bankInputMoneyLabelFmt)
            .aligned(TextAlign::Center));
    _amount->setText(Amount(_dataMoneyLabel.toLongLong()));
    _deleteButton->setVisible(!isEmpty);
}

void newCashPopup::updatePasswordIcon() {
    if (!isInitialized())
        return;
    _passwordButton->setSkins(userField("bank_password").isTruthy() ? PASSWORD_SET_ICON : NO_PASSWORD_ICON);
}

void newCashPopup::updateLocks() {
    if (!isInitialized())
        return;
    // A running move blocks only the confirm button, while a pending refresh blocks both.
    _confirmButton->setEnabled(!_isMoving && !_awaitsRefresh);
    _passwordButton->setEnabled(!_awaitsRefresh);
}

int newCashPopup::tab() const {
    return _tabs->tabSelectedIndex() == WITHDRAWAL ? WITHDRAWAL : DEPOSIT;
}

void newCashPopup::refresh() {
    BankRequest::post("bankClick", {}, {this, &newCashPopup::onRefresh},
                      {this, &newCashPopup::onRefreshFailed});
}

void newCashPopup::onRefresh(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return onRefreshFailed();
    // The token is stored before the tag is looked at, because with tag 1 the password is asked
    // for next and its check is posted with this token.
    if (const auto user = userData(); user && reply.has("token"))
        user->set("bank_token", reply["token"]);
    const auto tag = BankRequest::tagOf(reply);
    if (tag == 0) {
        _awaitsRefresh = false;
        updateLocks();
    } else if (tag == 1) {
        hide();
        context().dispatchEventWith(UIEventNames::SHOW_BANK_PASSWORD);
    } else {
        Utils::badNetworkHandler();
    }
    keepBankMoney(reply);
    _bankRetryTimes = REFRESH_RETRIES;
}

void newCashPopup::onRefreshFailed() {
    // Retries follow at once. From 3 the counter allows three more requests; at 0 a failure ends
    // quietly, and a readable reply sets it back to 3.
    if (_bankRetryTimes <= 0)
        return;
    --_bankRetryTimes;
    refresh();
}

void newCashPopup::onDigit(int digit) {
    const bool isEmpty = _dataMoneyLabel == "0";
    // A leading zero is dropped, so the text never becomes "00" or "05".
    if (digit == 0 && isEmpty)
        return;
    if (isEmpty) {
        // With nothing in the bank a tip explains why no digit appears; with no chips in the game
        // the key is just ignored.
        if (tab() == WITHDRAWAL && _bankMoneyNumber == 0)
            return Utils::showTopTipById("LOGIN.BANK_NO_MONEY_TIPS");
        if (tab() == DEPOSIT && _gameMoneyNumber == 0)
            return;
        _dataMoneyLabel = QString::number(digit);
    } else {
        _dataMoneyLabel += QString::number(digit);
    }
    // The amount is capped at the balance of the side it leaves: with 1500, typing 9 after "150"
    // gives "1509", which becomes "1500"; a text with more digits than the balance is caught by
    // the length test, before any conversion.
    const qint64 source = tab() == DEPOSIT ? _gameMoneyNumber : _bankMoneyNumber;
    // Compared as digits, so that no length of typing overflows.
    if (_dataMoneyLabel.size() > QString::number(source).size() || _dataMoneyLabel.toLongLong() >= source)
        _dataMoneyLabel = QString::number(source);
    showAmount();
}

void newCashPopup::onBackspace() {
    if (_dataMoneyLabel == "0")
        return;
    // "25" goes to "2", and "2" goes through the empty text back to "0".
    _dataMoneyLabel.chop(1);
    if (_dataMoneyLabel.isEmpty())
        _dataMoneyLabel = "0";
    showAmount();
}

void newCashPopup::onClear() {
    _dataMoneyLabel = "0";
    showAmount();
}

void newCashPopup::onTabChange() {
    ++_amountResets;
    _dataMoneyLabel = "0";
    showAmount();
    _confirmButton->setLabel(
        Localization::getText(tab() == WITHDRAWAL ? "LOGIN.DRAW_BANK" : "LOGIN.SAVE_BANK"));
}

void newCashPopup::onConfirm() {
    if (_dataMoneyLabel.isEmpty() || _dataMoneyLabel == "0")
        return Utils::showTopTipById("LOGIN.PRIVATE_BANK_INPUT_MONEY_LABEL");
    // Locked before posting, so a second press cannot send the same amount twice.
    _isMoving = true;
    updateLocks();
    SoundManager::playButtonClickSound();
    // Both are taken by value now, as the player may change tabs before the answer comes.
    const Tab sentFrom = Tab(tab());
    const int changes = _amountResets;
    const auto ended = [this, sentFrom, changes](const QString& text) { onMoved(sentFrom, changes, text); };
    const auto failed = [this, sentFrom, changes] { onMoved(sentFrom, changes, {}); };
    BankRequest::post(sentFrom == DEPOSIT ? "bankSaveMoney" : "bankGetMoney", {{"money", _dataMoneyLabel}},
                      {this, ended}, {this, failed});
}

// Handled whichever tab shows now: the chips have moved all the same. Only an amount typed after a tab
// change or a new opening is the player's new wish, and stays.
void newCashPopup::onMoved(Tab sentFrom, int changesAtSending, const QString& text) {
    _isMoving = false;
    updateLocks();
    // The amount stays in the field, ready for another try.
    if (text.isEmpty())
        return Utils::badNetworkHandler();
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return;
    // Sent at count 4, a tab change makes it 5 and the new amount stays. Typing or clearing on the
    // same tab does not raise the count, so an amount typed there meanwhile is cleared with the
    // old one.
    const bool keepsAmount = changesAtSending != _amountResets;
    const auto clearAmount = [&] {
        if (!keepsAmount)
            onClear();
    };
    const auto tag = BankRequest::tagOf(reply);
    const bool isDeposit = sentFrom == DEPOSIT;
    if (tag == DONE) {
        Utils::showTopTipById(isDeposit ? "LOGIN.SAVE_MONEY_SUCCESS" : "LOGIN.DRAW_MONEY_SUCCESS");
        _gameMoneyNumber = reply["gameMoney"].toLong();
        _bankMoneyNumber = reply["bankmoney"].toLong();
        showBalances(_gameMoneyNumber, _bankMoneyNumber);
        clearAmount();
    } else if (isDeposit && tag == REFUSED) {
        // Only saving can be refused this way; tag 0 on a withdrawal ends in the network error
        // below.
        hide();
        context().dispatchEventWith(UIEventNames::SHOW_BANK_VIP_POPUP);
    } else if (tag == SHORT) {
        Utils::showTopTipById(isDeposit ? "LOGIN.SAVE_BANK_MONEY_FAIL" : "LOGIN.NOT_SUFFICIEN_FUNDS");
        clearAmount();
    } else {
        Utils::badNetworkHandler();
    }
    // The player's bank_money follows any readable reply that carries a balance, failed moves
    // included.
    keepBankMoney(reply);
}

void newCashPopup::onPasswordButton() {
    SoundManager::playButtonClickSound();
    // An existing password leads to changing it; without one, the entitlement decides between
    // setting one and the VIP offer.
    if (userField("bank_password").isTruthy())
        return context().dispatchEventWith(UIEventNames::PRIVATE_BANK_MODIFY_PASSWORD);
    if (maySetBankPassword())
        return context().dispatchEventWith(UIEventNames::PRIVATE_BANK_SETTING_PASSWORD);
    offerVip();
}

} // namespace cardora

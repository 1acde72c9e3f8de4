#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Button;
class Label;
class NineSliceImage;
class TabNavigator;

/// The personal bank: the chips in hand and in the bank, and a number pad that moves chips from one to the
/// other. Its password button leads to setting, changing or removing the bank's password.
class newCashPopup : public DefaultPopUp {
public:
    newCashPopup();

    /// Opens and asks the server whether a password must be checked first.
    void show();
    /// Opens after a right password: the refresh that it sends is not read.
    void popUp();
    void hide();

    /// The amount as typed, in digits; "0" for none.
    [[nodiscard]] const QString& amount() const { return _dataMoneyLabel; }

protected:
    void initialize() override;
    void addToStageHandler() override;

private:
    enum Tab { DEPOSIT, WITHDRAWAL };

    void addHeader();
    void addBalances();
    void addAmountField();
    void addNumberPad();

    void fadeIn();
    void showBalances(qint64 game, qint64 bank);
    void showAmount();
    void updatePasswordIcon();
    void updateLocks();
    [[nodiscard]] int tab() const;

    void refresh();
    void onRefresh(const QString& text);
    void onRefreshFailed();

    void onDigit(int digit);
    void onBackspace();
    void onClear();
    void onTabChange();
    void onConfirm();
    void onMoved(Tab sentFrom, int changesAtSending, const QString& text);
    void onPasswordButton();

    qint64 _gameMoneyNumber = 0;
    qint64 _bankMoneyNumber = 0;
    QString _dataMoneyLabel = "0";
    int _bankRetryTimes = 3;
    /// Counts the tab changes and openings, so that a reply knows whether the amount was typed after it
    /// was sent.
    int _amountResets = 0;
    /// While a password is known to be set, nothing moves until a refresh says that none must be checked.
    bool _awaitsRefresh = false;
    bool _isMoving = false;

    Ref<Button> _passwordButton;
    Ref<TabNavigator> _tabs;
    Ref<Label> _gameMoney;
    Ref<Label> _bankMoney;
    Ref<Label> _amount;
    Ref<Button> _deleteButton;
    Ref<Button> _clearButton;
    Ref<Button> _confirmButton;
};

} // namespace cardora

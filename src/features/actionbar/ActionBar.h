#pragma once

#include "domain/room/OperationRequestData.h"
#include "features/actionbar/BarCase.h"
#include "features/actionbar/DoubleTap.h"
#include "features/actionbar/StreetBets.h"
#include "platform/core/Timeout.h"

namespace cardora {

class BarControls;

/// Shows the action bar's cases, and turns taps and ticked boxes into the player's actions.
class ActionBar : public Owner {
public:
    explicit ActionBar(BarControls& controls);

    StreetBets street;
    /// The case to show next.
    BarCase caseFlag = BarCase::Disabled;

    void setPotSource(std::function<qint64()> pot) { _pot = std::move(pot); }

    /// Follows the hands as they begin and end, and the double taps on the table.
    void listenTo(const Ref<DisplayObject>& gameBackground);
    void stopListening();

    [[nodiscard]] BarCase currentCase() const { return _currentCase; }
    void show(BarCase next);

    /// Shows these controls in place of the case, which keeps its number.
    void showView(std::initializer_list<Ref<DisplayObject>> shown);
    /// Unless another case or view comes first.
    void disableAfter(Duration delay);

    void setTurn(qint64 callNeedChips, qint64 minRaiseChips, qint64 maxRaiseChips);
    /// Another seat's bet in this street.
    void noteBet(qint64 chips);

    [[nodiscard]] AutoAction autoAction() const;
    void applyAutoAction();
    void clearAutoAction();

private:
    void showTurn(const Ref<DisplayObject>& checkOrCall, bool mayRaise);
    void showDisabled();
    void showBoxes(const Ref<DisplayObject>& checkOrCall, bool keepsTick);
    void disableRaise();
    [[nodiscard]] bool hasOnlyOneRaise() const;
    [[nodiscard]] qint64 affordableCall() const;

    void checkButtonHandler();
    void foldButtonHandler();
    void callButtonHandler();
    void raiseOperation(qint64 raiseChips);
    void raiseButtonHandler();
    void onDoubleTap();
    void send(const OperationRequestData& request, BarCase next);

    BarControls& _controls;
    BarCase _currentCase = BarCase::Disabled;
    /// As the server gave it for this turn.
    qint64 _callNeedChips = 0;
    std::function<qint64()> _pot;
    Timeout _operationTimeout;
    DoubleTap _doubleTap;
};

} // namespace cardora

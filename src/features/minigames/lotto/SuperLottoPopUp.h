#pragma once

#include "platform/core/Owner.h"
#include "platform/widgets/PopUp.h"

#include <array>
#include <limits>

namespace cardora {

class Button;
class Label;
class LottoBuyInContainer;
class LottoRewardList;
class LottoRuleScrollContainer;

/// The lucky pot at the table: the pool above one of three pages, the buy page, the rules or the winners.
/// It is made with the table's screen and opens on "SHOW_SUPER_LOTTO_POPUP" for the whole run.
class SuperLottoPopUp : public PopUp {
public:
    enum class Page { Buy, Rules, Winners };

    SuperLottoPopUp();

    /// Modal and centred, on the page that was shown when it last closed.
    void show();

    /// The pool shown; a count animates it.
    [[nodiscard]] double oldValue() const { return _oldValue; }
    void setOldValue(double value);

    [[nodiscard]] Page page() const { return _page; }
    [[nodiscard]] QString poolText() const;
    /// Made at the first opening.
    [[nodiscard]] const Ref<LottoBuyInContainer>& buyPage() const { return _buyPage; }
    [[nodiscard]] const Ref<LottoRewardList>& winnersPage() const { return _winnersPage; }

protected:
    void initialize() override;
    void draw() override;

private:
    void addFrame();
    void addPoolLine();
    void addButtons();
    void addPages();
    void showPage(Page page);
    void onAdded();
    void onPool(qint64 pool);
    void close();

    double _oldValue = std::numeric_limits<double>::quiet_NaN();
    Page _page = Page::Buy;
    double _backgroundTop = 0;

    Ref<Sprite> _pageHolder;
    Ref<LottoBuyInContainer> _buyPage;
    Ref<LottoRuleScrollContainer> _rulesPage;
    Ref<LottoRewardList> _winnersPage;
    Ref<Label> _poolCaption;
    Ref<Label> _poolAmount;
    Ref<Button> _helpButton;
    Ref<Button> _returnButton;
    Ref<Button> _winnersButton;
    Owner _whileOpen;
};

} // namespace cardora

#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class CardType;
class Juhua;
class Label;
class LottoClaim;
struct SuperLottoVO;

/// The player's own lucky-pot prize: the hand, the cards, the share and the chips, while the prize is
/// claimed. It also finds a prize that an earlier table left unclaimed.
class LottoRewardPopUp : public DefaultPopUp {
public:
    LottoRewardPopUp();

    /// Opens the pop-up for the prize and claims it; the prize being claimed is only shown again.
    void show(const Ref<SuperLottoVO>& prize);
    /// Asks whether a prize waits, and shows the first.
    void autoReward();

    [[nodiscard]] bool isLoading() const { return _isLoading; }
    void setIsLoading(bool isLoading);
    [[nodiscard]] bool isClaimedTextShown() const;
    [[nodiscard]] const Ref<LottoClaim>& shownClaim() const { return _shown; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onWaitingPrize(const QString& reply);
    void onClaimChanged(LottoClaim& claim);
    void onClaimSucceeded(LottoClaim& claim);
    [[nodiscard]] Ref<LottoClaim> claimOf(const Ref<SuperLottoVO>& prize);
    void showPrize();

    std::vector<Ref<LottoClaim>> _claims;
    Ref<LottoClaim> _shown;
    bool _isLoading = false;

    Ref<Label> _handLine;
    Ref<CardType> _cards;
    Ref<Label> _shareLine;
    Ref<Label> _amount;
    Ref<DisplayObject> _confirm;
    Ref<Juhua> _juhua;
    Ref<Label> _loadingText;
    Ref<Label> _claimedText;
};

} // namespace cardora

#pragma once

#include "features/diamond/DiamondManger.h"
#include "features/diamond/DiamondPopUp.h"

#include <array>
#include <optional>

namespace cardora {

class Button;
class DiamondBand;
class InformationLabel;
class Label;
struct DiamondLook;

/// The player's page of the diamond activity: three exchange tiers, the blinds whose hands earn diamonds, and
/// the player's own count and place. Both skins share it; each opens the ranking of its own.
class DiamondActivityPopUp : public DiamondPopUp {
public:
    static constexpr int RETRIES = 3;

    [[nodiscard]] int retryTimes() const { return _retryTimes; }

protected:
    explicit DiamondActivityPopUp(const DiamondLook& look);

    void initialize() override;
    void onShown() override;

    /// The ranking pop-up of the skin.
    virtual void openRanking() = 0;

private:
    struct Tier {
        Ref<Label> reward;
        Ref<Button> exchange;
    };
    struct Column {
        Ref<InformationLabel> blind;
        Ref<InformationLabel> diamonds;
    };

    void loadData();
    void onShowReply(const QString& text);
    void onShowFailure();
    void initData();
    void exchange(int tier);
    void onExchangeReply(int tier, const QString& text);
    void rankButtonHandler();

    void buildPanel();
    void buildTiers();
    void buildTable();
    void buildBand();

    const DiamondLook& _look;
    int _retryTimes = RETRIES;
    DiamondManger _manager;
    std::array<Tier, 3> _tiers;
    std::array<Column, 6> _columns;
    Ref<DiamondBand> _band;
};

} // namespace cardora

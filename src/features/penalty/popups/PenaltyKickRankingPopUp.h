#pragma once

#include "features/penalty/popups/PenaltKickUserItemRender.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Label;

template <class Item>
class List;
class NewCommonTabBar;

/// The three rankings of the penalty kick, one a tab. Each showing asks for the selected tab again, and only
/// the answer for the tab still selected fills the list.
class PenaltyKickRankingPopUp : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{680, 428};
    static constexpr double HEADER = 92;
    static constexpr int TABS = 3;

    PenaltyKickRankingPopUp();
    ~PenaltyKickRankingPopUp() override;

    [[nodiscard]] const std::vector<PenaltyKickRankRecord>& rows() const;

protected:
    void initialize() override;
    void addToStageHandler() override;

private:
    void requestSelectedTab();
    void onReply(int tab, const QString& text);

    Ref<NewCommonTabBar> _tabs;
    Ref<List<PenaltyKickRankRecord>> _list;
    /// Says that nobody stands in the ranking, where the list would be a blank panel.
    Ref<Label> _nobody;
};

} // namespace cardora

#pragma once

#include "domain/Lists.h"
#include "features/diamond/DiamondPopUp.h"
#include "features/diamond/DiamondVO.h"

#include <optional>

namespace cardora {

class DiamondBand;
class SteerableTabBar;
struct RankingLook;
template <class Item>
class List;

/// Today's and yesterday's diamond ranking, the player's own count and place, and the claim of yesterday's
/// top-three reward. Both skins share it; each leads back to the activity page of its own.
class DiamondRankingPopUp : public DiamondPopUp {
public:
    static constexpr int TODAY = 0;
    static constexpr int YESTERDAY = 1;

    [[nodiscard]] const RecordList<DiamondVO>& rows() const { return _rows; }

protected:
    explicit DiamondRankingPopUp(const RankingLook& look);

    void initialize() override;

    /// A new activity page of the skin.
    virtual void openActivity() = 0;
    /// Rows of the skin.
    [[nodiscard]] virtual Ref<List<Ref<DiamondVO>>> makeList() = 0;

private:
    void buildFrame();
    void onTabChange();
    void load(int day);
    void onReply(int day, const QString& text);
    void showRows(int day, const Value& reply);

    const RankingLook& _look;
    Ref<SteerableTabBar> _tabs;
    Ref<List<Ref<DiamondVO>>> _list;
    Ref<DiamondBand> _band;
    RecordList<DiamondVO> _rows;
};

} // namespace cardora

#pragma once

#include "domain/Lists.h"
#include "features/tournaments/MatchCommonPopUp.h"

#include <optional>

namespace cardora {

class Juhua;
struct ActivityRankingVO;
template <class Item>
class List;

/// The top thirty of an activity, in the tournament pop-ups' frame. It turns until its own ranking arrives,
/// and says so when the ranking cannot be had.
class ActivityRankingPopUp : public MatchCommonPopUp {
public:
    static constexpr QSizeF SIZE{732, 448};
    static constexpr double HEADER = 52;

    ActivityRankingPopUp();

    /// Before it is first shown.
    void setTitle(const QString& title) { _title = title; }

    void showRanking(const RecordList<ActivityRankingVO>& players);
    /// The request failed or its answer was no ranking.
    void showFailure();

    [[nodiscard]] bool isWaiting() const;

protected:
    void initialize() override;

private:
    void stopWaiting();

    QString _title;
    Ref<Juhua> _spinner;
    Ref<List<Ref<ActivityRankingVO>>> _list;
    std::optional<RecordList<ActivityRankingVO>> _pending;
};

} // namespace cardora

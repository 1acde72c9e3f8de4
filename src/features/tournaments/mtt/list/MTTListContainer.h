#pragma once

#include "domain/Lists.h"
#include "platform/widgets/List.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class DayNightStrip;
class ItemRendererBase;
class Juhua;
class Label;
struct TournamentVO;

/// The body of the tournament hall: the tiles in rows of three beside a strip that marks day and night, the
/// spinner and the not-found text. The first rows fade in when the hall opens, and a tap does what the
/// tournament's status calls for.
class MTTListContainer : public Widget {
public:
    static constexpr Event<double> LIST_SCROLL_START{"LIST_SCROLL_START"};
    static constexpr Event<> LIST_SCROLL_TO_TOP{"LIST_SCROLL_TO_TOP"};

    static constexpr double LEFT_DISTANCE = 95;
    static constexpr double TOP_DISTANCE = 155;

    /// `endRoom` is the height at the list's foot that the last row can be scrolled clear of: what the
    /// hall lays over the list's lower end.
    explicit MTTListContainer(double endRoom);

    void setData(const RecordList<TournamentVO>& list, bool playAni = false);
    void addLoading();
    void removeLoading();
    void addTip();
    void removeTip();

    [[nodiscard]] bool isLoading() const;

protected:
    void initialize() override;

private:
    void onRowAdded(ItemRendererBase* row);
    void onFadeEnded();
    void becomeReady();
    void onScrolled();
    void onTapped(const Ref<TournamentVO>& tournament);
    void showDetail(int popUpType);
    void onArrival();
    void onDeparture();

    Ref<List<Ref<TournamentVO>>> _list;
    Ref<DayNightStrip> _strip;
    Ref<Juhua> _spinner;
    Ref<Label> _notFound;
    double _endRoom;
    int _fadesEnded = 0;
    int _fadesAwaited = 0;
    Owner _whileShown;
};

} // namespace cardora

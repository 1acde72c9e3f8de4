#pragma once

#include "domain/Lists.h"
#include "platform/widgets/Control.h"
#include "ui/widgets/EdgeDrawerDrag.h"

namespace cardora {

class TableScreen;
class Juhua;
class NineSliceImage;
class Touch;
struct TournamentUserVO;
template <class Item>
class List;

/// The drawer at a tournament's table that lists its players by place. A handle stays at the right edge; the
/// panel slides in and out with the finger, and asks for a fresh list each time it comes out.
class TournamentRanking : public Control {
public:
    static constexpr double PANEL_WIDTH = 324;
    static constexpr double ARRIVAL_OFFSET = 37;
    static constexpr double ARRIVAL_RISE = 46;

    explicit TournamentRanking(TableScreen& screen);

    /// Slides in to the right edge, closed, at a new table.
    void arrive();
    /// Beyond the edge, when the table is left.
    void putAway();
    [[nodiscard]] bool isOpen() const { return _isOpen; }

protected:
    void initialize() override;

private:
    void addPanel();
    void addHandle();
    void followTouch(const Touch& touch, bool isOnHandle);
    void open();
    void close();
    void attachPanel();
    void detachPanel();
    void showPlayers(const RecordList<TournamentUserVO>& players);

    TableScreen& _screen;
    const double _stageWidth;
    EdgeDrawerDrag _drag;
    bool _isOpen = false;

    Ref<Sprite> _panel;
    Ref<List<Ref<TournamentUserVO>>> _list;
    Ref<Sprite> _handle;
    Ref<Juhua> _spinner;
    Owner _whileAttached;
    Owner _whileOnStage;
};

} // namespace cardora

#pragma once

#include "framework/task/LoginTime.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class Image;
class RoomActActivityIcon;
class SuperLottoEntry;
class Touch;
class TreasureBox;
struct LoginSuccData;

/// The corner at the table's lower right that shows, one after the other, the treasure box, the lucky pot
/// and the activities that the table offers. A ready box or a finished task stops it; a tap claims the box
/// or opens the list of them all.
class RoomActContainer : public Control {
public:
    static constexpr auto CYCLE_STEP = 30s;
    static constexpr auto FADE = 1s;

    explicit RoomActContainer(QSizeF size);

    [[nodiscard]] const std::vector<Ref<DisplayObject>>& entries() const { return _entries; }
    [[nodiscard]] const Ref<TreasureBox>& treasureBox() const { return _treasureBox; }
    [[nodiscard]] const Ref<SuperLottoEntry>& lottoEntry() const { return _lottoEntry; }
    [[nodiscard]] const Ref<RoomActActivityIcon>& activityIcon() const { return _activityIcon; }
    [[nodiscard]] const Ref<Image>& highlight() const { return _highlight; }
    [[nodiscard]] int currentIndex() const { return _currentIndex; }
    [[nodiscard]] bool isCycling() const { return _cycle.isRunning(); }

private:
    void onTableLogin(const Ref<LoginSuccData>& table);
    void clear();
    void startCycle();
    void stopCycle();
    void stepCycle();
    void pin(const Ref<DisplayObject>& entry);
    void pinBox();
    void pinActivityIcon();
    void resume();
    void pulseHighlight();
    void stopHighlight();
    void onTouch(const Touch& touch);

    Ref<Image> _highlight;
    Ref<Image> _hitArea;
    Ref<Sprite> _entryLayer;
    Ref<TreasureBox> _treasureBox;
    Ref<SuperLottoEntry> _lottoEntry;
    Ref<RoomActActivityIcon> _activityIcon;
    std::vector<Ref<DisplayObject>> _entries;
    int _currentIndex = 0;
    Timer _cycle;
    Timer _highlightTimer;
    double _highlightTarget = 1;
    TouchHelper _touchHelper;
};

} // namespace cardora

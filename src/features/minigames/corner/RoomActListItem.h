/*
 * Holds what a list row knows and shows. The id given at construction fixes which children are
 * made and what a tap does, while setData may bring a new record at any time. The child pointers
 * are filled in initialize and stay null until then.
 */
#pragma once

#include "features/minigames/corner/RoomActListData.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Button;
class Image;
class Label;
class ProgressBar;
class Sprite;
class Touch;
class TreasureBox;

/// One row of the table's activity list: the treasure box, the lucky pot, or one of the server's
/// activities, with its progress and its reward button.
class RoomActListItem : public Control {
public:
    // The ids double as indexes into the page's rows, and those from FIRST_ACTIVITY on map to the
    // server's list, so id 3 is its second entry.
    static constexpr int TREASURE = 0;
    static constexpr int LOTTO = 1;
    static constexpr int FIRST_ACTIVITY = 2;

    RoomActListItem(int actID, double width, double height);

    [[nodiscard]] int actID() const { return _actID; }
    [[nodiscard]] const RoomActListData& data() const { return _data; }
    void setData(const RoomActListData& data);

    [[nodiscard]] bool isRewardButtonShown() const;
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] const Ref<Button>& rewardButton() const { return _rewardButton; }

    /// "5/5", "19,950/20,000" or "1.5/3": each figure whole.
    [[nodiscard]] static QString progressText(double count, double target);

protected:
    void initialize() override;
    void draw() override;

private:
    [[nodiscard]] bool isActivity() const { return _actID >= FIRST_ACTIVITY; }
    void buildIcon();
    void fitPicture();
    void onPictureLoaded();
    void layOut();
    void onTouch(const Touch& touch);
    void onRewardButton();
    void showTreasureTip();
    void onPool(qint64 pool);

    int _actID;
    QSizeF _size;
    RoomActListData _data;

    Ref<Image> _hitArea;
    Ref<Sprite> _icon;
    // Only the treasure row has this, and only the pot's row has `_pool`.
    Ref<TreasureBox> _treasureBox;
    Ref<Label> _pool;
    Ref<Label> _title;
    Ref<Label> _tip;
    Ref<Label> _progress;
    Ref<ProgressBar> _bar;
    Ref<Button> _rewardButton;
    TouchHelper _touchHelper;
    // Owns the watch on the pool's amount, which lasts only while the row is on the stage.
    Owner _whileOnStage;
};

} // namespace cardora

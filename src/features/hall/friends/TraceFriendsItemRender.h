/*
 * Declares a list row whose parts are created once and refilled from the traced friend's data,
 * with its size and background shared so that other controls can match it.
 */
#pragma once

#include "features/hall/data/HallRecords.h"
#include "platform/widgets/ItemRenderer.h"
#include "ui/SlicedSkin.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class VXPhotoLoader;

/// A friend and the friend's table, which a tap enters.
class TraceFriendsItemRender : public ItemRenderer<TracedFriend> {
public:
    /// In design pixels.
    static constexpr QSizeF SIZE{750, 118};
    // Public because the panel's skip bar wears the same skin as the rows.
    static constexpr SlicedSkin BACKGROUND{"newHall_traceFriendsRenderbg", {10, 10, 5, 5}};

protected:
    void initialize() override;
    void draw() override;

private:
    void showPlayer();
    void showTable();
    void onTouch(const Touch& touch);

    TouchHelper _touchHelper;
    // Empty until the first draw, then replaced with a new loader on each change of data.
    Ref<VXPhotoLoader> _avatar;
    Ref<Label> _nick;
    Ref<Image> _sex;
    Ref<Label> _level;
    Ref<Image> _playersIcon;
    Ref<Label> _count;
    Ref<Image> _tableIdPlate;
    Ref<Label> _tableId;
};

} // namespace cardora

/*
 * Copies the prize picture from a slot of the wheel, flies the copy into a row of the panel and
 * fades in a line of text beside it. addRow makes room first when both rows are taken, then has
 * copyOf place a copy exactly over the slot, and starts the flight from there. The rows are kept
 * oldest first, so the front of the queue is the upper row and the one to go. Pictures and labels
 * belong to the shared layer, so a row that leaves has to be taken off it as well as out of the
 * queue.
 */
#include "features/wheel/lucky/WheelHistory.h"

#include "features/wheel/face/Wheel.h"
#include "features/wheel/lucky/WheelMessages.h"
#include "framework/Layout.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr auto FADE_OUT = 0.5s;
constexpr auto MOVE_UP = 0.5s;
// The remaining row moves from 0.25 s to 0.75 s, so the lower place is free well before a new
// picture lands there at 1.5 s.
constexpr auto MOVE_UP_DELAY = 0.25s;
constexpr auto FLIGHT = 1.5s;
constexpr auto FADE_IN = 0.1s;
constexpr double LABEL_LEFT = 92;
constexpr double LABEL_WIDTH = 200;
constexpr double PICTURE_LEFT = 44;
constexpr double ATLAS_PICTURE_TOP = 11;
constexpr double DOWNLOADED_PICTURE_TOP = 16;

// Centres a downloaded picture on its container once it is there, since its size is unknown
// before. The listener removes itself after the first arrival, and holds a plain pointer so that
// the container does not keep itself alive.
void centreOnArrival(const Ref<Sprite>& container) {
    container->addEventListener(IRemoteCacheService::COMPLETE,
                                {container.get(), [held = container.get()] {
                                     held->removeEventListeners(IRemoteCacheService::COMPLETE);
                                     if (held->numChildren() > 0)
                                         held->childAt(0)->centerPivot();
                                 }});
}

} // namespace

void WheelHistory::addRow(const Wheel& face, int slotIndex, const QString& prizeText) {
    if (rows() == MAX_ROWS)
        dropOldest();
    const Ref<DisplayObject> picture = copyOf(face, slotIndex);
    // Also true for a downloaded picture that had already arrived on the face, because copyOf
    // makes an Image of it too. Only a container still waiting for its download lands at the lower
    // top, 16 instead of 11.
    const bool isAtlasPicture = bool(std::dynamic_pointer_cast<Image>(picture));
    const auto label = _layer.add<Label>(wheelMessage("GOT_REWARD_HISTORY_MSG", prizeText),
                                         textStyles().activityWheelRewardHistoryFmt);
    label->wrapAt(layoutScale(LABEL_WIDTH));
    label->setTouchable(false);
    label->setAlpha(0);
    label->validate();

    // A full history has just been cut to one row, so the new one is either the first or the
    // second. For the second, the picture's top lies 72 + 11 = 83 layout units below the panel's
    // top.
    const int row = _rows.empty() ? 0 : 1;
    const double height = picture->height();
    const double centre = _panel.top() + layoutScale(row * ROW_HEIGHT + ATLAS_PICTURE_TOP) + height / 2;
    label->setPosition(_panel.left() + layoutScale(LABEL_LEFT), centre - label->height() / 2);
    _rows.push_back({picture, label});

    const double top = isAtlasPicture ? ATLAS_PICTURE_TOP : DOWNLOADED_PICTURE_TOP;
    tween(picture, FLIGHT)
        .moveTo({_panel.left() + layoutScale(PICTURE_LEFT),
                 _panel.top() + layoutScale(row * ROW_HEIGHT + top) + height / 2})
        .rotation(0)
        .ease(Ease::CubicInOut)
        .then({label.get(), [label = label.get()] { tween(label, FADE_IN).alpha(1).ease(Ease::CubicOut); }});
}

void WheelHistory::dropOldest() {
    // A copy, because pop_front destroys the row while its parts are still needed for the fade.
    const Row oldest = _rows.front();
    _rows.pop_front();
    for (const Ref<DisplayObject>& part : {oldest.picture, Ref<DisplayObject>(oldest.label)}) {
        // The row may still be arriving, and its flight or the label's fade-in would work against
        // the fade-out.
        killTweensOf(part);
        tween(part, FADE_OUT).alpha(0).ease(Ease::Linear).then({part.get(), [part = part.get()] {
                                                                    part->removeFromParent();
                                                                }});
    }
    const double rise = layoutScale(ROW_HEIGHT);
    for (const Row& row : _rows) {
        for (const Ref<DisplayObject>& part : {row.picture, Ref<DisplayObject>(row.label)})
            tween(part, MOVE_UP).delay(MOVE_UP_DELAY).y(part->y() - rise).ease(Ease::Linear);
    }
}

Ref<DisplayObject> WheelHistory::copyOf(const Wheel& face, int slotIndex) const {
    const Ref<DisplayObject>& slot = face.rewardVec.at(slotIndex);
    Ref<DisplayObject> copy;
    if (const auto image = std::dynamic_pointer_cast<Image>(slot)) {
        copy = _layer.add<Image>(image->texture());
        copy->setPivot(image->pivot());
    } else if (const auto container = std::dynamic_pointer_cast<Sprite>(slot);
               container->numChildren() > 0 && std::dynamic_pointer_cast<Image>(container->childAt(0))) {
        const auto arrived = std::static_pointer_cast<Image>(container->childAt(0));
        copy = _layer.add<Image>(arrived->texture());
        copy->setPivot(arrived->pivot());
    } else {
        const auto reload = _layer.add<Sprite>();
        // Listens before asking, so that a picture that comes at once is centred too.
        centreOnArrival(reload);
        remoteCacheService().cacheImage(face.pictureUrl(slotIndex), reload);
        copy = reload;
    }
    // As large as on the face, so that a row holds it.
    copy->setScale(slot->scaleX());
    copy->setTouchable(false);
    // The slot's pivot is taken through screen coordinates into the layer's, because the layer
    // does not turn with the wheel. For the same reason the face's rotation is added to the slot's
    // own below; the flight then turns the picture upright.
    copy->setPosition(_layer.globalToLocal(slot->localToGlobal(slot->pivot())));
    copy->setRotation(slot->rotation() + face.rotation());
    return copy;
}

// Takes the rows away at once, without a fade, and ends their tweens first so that none goes on
// moving a removed part.
void WheelHistory::clear() {
    for (const Row& row : _rows) {
        for (const Ref<DisplayObject>& part : {row.picture, Ref<DisplayObject>(row.label)}) {
            killTweensOf(part);
            part->removeFromParent();
        }
    }
    _rows.clear();
}

} // namespace cardora

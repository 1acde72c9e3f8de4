#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "ui/rows/SwipeToDelete.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class Image;
class Label;
class NineSliceImage;
struct MessageVO;

/// One message in the mailbox's column: an envelope that opens once it is read, the title, the time, and a
/// gift to claim what it brings. A swipe to the left uncovers the button that deletes it.
class MailItemRender : public ItemRenderer<Ref<MessageVO>> {
public:
    static constexpr double HEIGHT = 92;

    MailItemRender();

protected:
    void initialize() override;
    void draw() override;
    void leaveStage() override;

private:
    void layOut();
    void onTouch(const Touch& touch);
    void onGiftTouch(const Touch& touch);
    void onOtherRowOpened(int index);
    void choose();
    void onDeleteOpening();
    void slideContent(double uncovered);
    void deleteMail();

    Ref<NineSliceImage> _background;
    Ref<NineSliceImage> _selectedBackground;
    /// What slides aside as the delete button is uncovered.
    Ref<Sprite> _content;
    Ref<Image> _envelope;
    Ref<Label> _title;
    Ref<Label> _time;
    Ref<Image> _gift;
    std::optional<SwipeToDelete> _swipe;
    TouchHelper _touchHelper;
    TouchHelper _giftTouch;
};

} // namespace cardora

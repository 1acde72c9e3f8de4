#pragma once

#include "platform/motion/Ease.h"
#include "ui/popups/FramedPopUp.h"

namespace cardora {

class NineSliceImage;

/// What the two frames of the large page pop-ups share: a title band, a left column beside the main area, and
/// an opening that fades in. The frame's pivot is its centre.
class PageFrame : public FramedPopUp {
protected:
    /// The sizes are in design pixels.
    PageFrame(const QString& title, double width, double height, double leftWidth);

    void initialize() override;
    void layOutFrame() override;
    void removeFromStageHandler() override;

    /// Opens the frame half transparent at that scale, and brings it to full strength.
    void fadeIn(Duration duration, double fromScale, Ease ease = Ease::QuadOut);

    /// The opening has ended; not called for a frame that was closed before that.
    virtual void OnShowComplete() {}

    /// Called on each arrival on the stage and each departure.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    /// In whole screen pixels.
    int TAB_GROUP_WIDTH;
    int LEFT_PADDING;
    int TOP_PADDING;
    int BOTTOM_PADDING;
    int CONTENT_WIDTH;
    int CONTENT_HEIGHT;

    /// Holds the panel, the dark content panel and the left column's panel.
    Ref<Sprite> bgSprite;
    Ref<NineSliceImage> backgroundBack;
    Ref<NineSliceImage> backgroundUp;
    Ref<NineSliceImage> leftBackground;
    Ref<Sprite> _titleContainer;
    /// The subclass places and fills it.
    Ref<Sprite> mainContent;

private:
    void addToStageHandler() final;

    QString _title;
    Ref<DisplayObject> _topLight;
};

} // namespace cardora

#pragma once

#include "domain/Lists.h"
#include "domain/feedback/UserFeedback.h"
#include "platform/core/Beside.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/List.h"
#include "util/TouchHelper.h"

#include <QImage>

#include <array>

namespace cardora {

class FeedbackMessageBox;
class Image;
class Juhua;
class NewCommonTabBar;
class PageHint;
struct FeedbackVO;
struct PickedImage;

/// The logged-in player's messages to the staff: a kind, a text of up to 120 characters and perhaps a
/// picture, with the earlier messages and the staff's replies beneath.
class HelpPopUpFeedBackPage : public Control {
public:
    /// In screen pixels.
    HelpPopUpFeedBackPage(double width, double height);
    ~HelpPopUpFeedBackPage() override;

    /// Forgets the chosen picture; the button shows its own icon again.
    void cleanImageLoadData();

protected:
    void initialize() override;

private:
    void addPictureButton(const QRectF& area);
    void addHistory(double top);
    void onTypeChange(int index);
    void send(const QString& text);
    void onPictureTouch(const Touch& touch);
    void onPicked(const PickedImage& picked);
    void showPreview();
    void showWaiting(bool isWaiting);
    void onHistory(const ListOrHint<FeedbackVO>& history);

    QSizeF _size;
    FeedbackType _type = FeedbackType::Payment;
    QImage _upImage;
    QByteArray _upData;
    Ref<NewCommonTabBar> _tabBar;
    std::unique_ptr<FeedbackMessageBox> _messageBox;
    Ref<Image> _pictureButton;
    QImage _preview;
    TouchHelper _pictureTouches;
    Timeout _previewDelay;
    /// The chosen picture scaled to the button, beside the main thread.
    beside::Later<QImage> _fitting;
    Duration _fittingDeadline{};
    /// Turns over the button from the tap until the picture's preview is there.
    Ref<Juhua> _waiting;
    Ref<List<Ref<FeedbackVO>>> _history;
    std::array<Ref<DisplayObject>, 2> _shades;
    Ref<PageHint> _hint;
};

} // namespace cardora

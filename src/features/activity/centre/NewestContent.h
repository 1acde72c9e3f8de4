#pragma once

#include "platform/widgets/Widget.h"

namespace cardora {

class Button;
class Image;
class Label;
class NineSliceImage;
class ProgressBar;
class ScrollContainer;
class Value;
struct ActivityNewestVO;

namespace RewardReply {
struct Step;
}

/// The page of one activity in the activity centre: its picture and title, dates, rules, progress, attended
/// mark, ranking button and action button. The action runs the activity's button code, which may post to the
/// activity's reward address and chain further codes through the reply's dialog.
class NewestContent : public Widget {
public:
    /// `hideCentre` closes the centre before an action that leads elsewhere. The size is in screen pixels.
    NewestContent(Callback<> hideCentre, QSizeF size);

    [[nodiscard]] const Ref<ActivityNewestVO>& data() const { return _data; }
    void setData(const Ref<ActivityNewestVO>& activity);
    void setScrollPosition(double position);

    /// Whether a reward request waits for its answer, while the action button does nothing.
    [[nodiscard]] bool isClaiming() const { return _isClaiming; }

    void rewardHandler();

protected:
    void initialize() override;
    void draw() override;

private:
    void codeHandler(int code, const QString& url = {}, const QString& type = {});
    void requestReward(const QString& url, const QString& type);
    void rewardCallback(const Ref<ActivityNewestVO>& activity, const QString& text = {});
    void exchangeSerialNumber();
    void enterserialNumExchange(const QString& code);

    void addPicturePanel();
    void addTextColumn();
    void addBottomRow();
    void showActivity(const ActivityNewestVO& activity);
    void showProgress(const ActivityNewestVO& activity);
    void onPictureLoaded();
    void layOutBottomRow();

    Callback<> _hideCentre;
    QSizeF _size;
    Ref<ActivityNewestVO> _data;
    bool _isClaiming = false;

    Ref<Label> _title;
    Ref<NineSliceImage> _panel;
    Ref<Sprite> _picture;
    Ref<ProgressBar> _progress;
    Ref<Label> _progressText;
    Ref<Label> _dateCaption;
    Ref<Label> _date;
    Ref<ScrollContainer> _rules;
    Ref<Label> _ruleText;
    Ref<Image> _attendedIcon;
    Ref<Label> _attendedText;
    Ref<Button> _rankingButton;
    Ref<Button> _actionButton;
};

} // namespace cardora

#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;

/// One common question and its answer.
struct ProblemItem {
    QString question;
    QString answer;
};

/// A question as a row of a list. A tap unfolds its answer beneath it and folds the one open before; a tap
/// on the open question folds it again. The row's height follows the unfolding, and the list with it.
class ProblemListRender : public ItemRenderer<ProblemItem> {
protected:
    void initialize() override;
    void draw() override;

private:
    void showItem();
    void animate();
    void setRowHeight(double height);
    void onHeightSettled();
    void onTouch(const Touch& touch);

    Ref<NineSliceImage> _darkPanel;
    Ref<NineSliceImage> _background;
    Ref<NineSliceImage> _pressed;
    Ref<Image> _arrow;
    Ref<Label> _question;
    Ref<Label> _answer;
    TouchHelper _touches;
    double _collapsedHeight = 0;
    double _expandedHeight = 0;
    double _height = 0;
    bool _isShownExpanded = false;
};

} // namespace cardora

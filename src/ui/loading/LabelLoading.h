#pragma once

#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Label;
class NineSliceImage;

/// Dims the screen and takes its touches while the player logs in, or enters or leaves a table.
/// It says what is going on and, at a table, gives a new piece of advice each time.
class LabelLoading : public Control {
public:
    explicit LabelLoading(bool needTips = true);

    void enterRoom();
    void leaveRoom();
    void loginGame();

private:
    void addTipLine();
    void showStatus(const char* textId);
    void showNextTip();

    QStringList _tipsArr;
    int _startIndex = 0;
    Ref<NineSliceImage> _plate;
    Ref<Label> _status;
    Ref<NineSliceImage> _tipPlate;
    Ref<Label> _tip;
};

} // namespace cardora

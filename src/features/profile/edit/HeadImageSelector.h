#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/Toggle.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;

/// A tile of one built-in face in the profile editor's grid. A tap selects it, or takes the selection back;
/// a drag scrolls the grid and leaves it as it was.
class HeadImageSelector : public Control, public Toggle {
public:
    HeadImageSelector(int id, const QString& picture, const QString& frameUp, const QString& frameDown);

    [[nodiscard]] int id() const { return _id; }

protected:
    void initialize() override;
    void showSelection() override;

private:
    void onTouch(const Touch& touch);
    void onPressed();
    void onTouchEnded(bool isTap);

    int _id;
    QString _picture;
    QString _frameUpName;
    QString _frameDownName;
    Ref<Image> _frameUp;
    Ref<Image> _frameDown;
    TouchHelper _touchHelper;
};

} // namespace cardora

#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Image;
class Label;

/// What a match table is waiting for before its play begins, on one line over a plate that widens to fit.
class WaitingBanner : public Control {
public:
    [[nodiscard]] int data() const { return _data; }
    virtual void setData(int value);

protected:
    WaitingBanner();

    void draw() override;
    [[nodiscard]] virtual QString text() const = 0;

private:
    int _data = 0;
    Ref<Image> _background;
    Ref<Label> _label;
};

} // namespace cardora

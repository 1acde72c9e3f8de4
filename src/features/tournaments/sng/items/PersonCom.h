#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Image;
class Label;

/// An icon with a number beside it: the players of a tier.
class PersonCom : public Control {
public:
    explicit PersonCom(const QString& pictureName, const QString& text = "0");

    void setLabelStr(const QString& text);

protected:
    void draw() override;

private:
    Ref<Image> _icon;
    Ref<Label> _label;
};

} // namespace cardora

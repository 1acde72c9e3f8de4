#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Label;

/// One cell of the blind table, a blind or the diamonds that a hand at it earns. Its style follows the
/// activity's switch in the user record, not the pop-up's skin.
class InformationLabel : public Control {
public:
    /// The column pitch, in design pixels.
    static constexpr double ITEM_WIDTH = 80;

    /// Shows the value, read as a number, in its short form.
    void getLabelValue(const QString& value);

    [[nodiscard]] QString text() const;

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Label> _label;
    QString _value;
};

} // namespace cardora

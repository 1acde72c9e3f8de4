#pragma once

#include "platform/display/Color.h"
#include "platform/display/ImageBatch.h"

#include <QString>

namespace cardora {

/// A dot-matrix count of the penalty kick, at least two digits wide, drawn as one batch that is rebuilt only
/// when its value changes.
class DotsNumber : public ImageBatch {
public:
    static constexpr double DIGIT_STEP = 45;

    /// A tint of 0 leaves the digits untinted.
    explicit DotsNumber(int value = 0, Color color = 0);

    [[nodiscard]] int integer() const { return _integer; }
    /// A negative value is ignored.
    void setInteger(int value);

private:
    void rebuild();

    int _integer = 0;
    QString _numberText;
    Color _color;
};

} // namespace cardora

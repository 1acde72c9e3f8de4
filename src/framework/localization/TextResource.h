#pragma once

#include "platform/core/Value.h"

namespace cardora {

/// One text of the language file.
struct TextResource {
    /// As written in the file, escapes and placeholders included.
    QString text;
    int size = 0;
    int lineHeight = 0;

    /// Fills "{0}", "{1}"... with the values, a null one as a blank, and turns "\n" and "\r" into breaks.
    [[nodiscard]] QString getText(const Value::Array& values = {}) const;
};

} // namespace cardora

#pragma once

#include "features/store/rows/RowPress.h"
#include "platform/widgets/Widget.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

/// The Thai edition's one way to pay besides the app store: a row with the partner's three kinds of payment
/// that leads to its web page.
class ThaiLocalPayRow : public Widget {
public:
    /// For the chips or the currency page; the width in screen pixels.
    ThaiLocalPayRow(const QString& pageName, double width);

protected:
    void initialize() override;

private:
    void onTouch(const Touch& touch);

    QString _pageName;
    double _width;
    std::optional<RowPress> _press;
    TouchHelper _touchHelper;
};

} // namespace cardora

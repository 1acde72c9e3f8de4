#pragma once

#include "platform/widgets/Check.h"

namespace cardora {

/// The box of an automatic action, as large as an action button.
class OperationCheck : public Check {
public:
    explicit OperationCheck(const QString& label);

private:
    void setUpSkins();
    void setUpLabel();
};

} // namespace cardora

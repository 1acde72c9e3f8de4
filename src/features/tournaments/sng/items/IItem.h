#pragma once

namespace cardora {

struct NewKnockoutVO;

/// What the sit-and-go hall asks of a tier item.
class IItem {
public:
    virtual ~IItem() = default;

    virtual void showInfo(const NewKnockoutVO& tier) = 0;
    virtual void showMark() = 0;
    virtual void hideMark() = 0;
};

} // namespace cardora

#pragma once

#include "domain/Amount.h"
#include "domain/match/NewKnockoutVO.h"
#include "features/tournaments/sng/items/IItem.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class PersonCom;
class StarCom;
class Touch;

/// One tier of the sit-and-go hall: its first two prizes, its fee and its players on a plate, a badge of the
/// tier, and the mark of the tier recommended. A tap checks the chips and asks before it leads to the table.
class ItemBase : public Control, public IItem {
public:
    /// What tells the four tiers apart.
    struct Look {
        const char* badge;
        const char* emblem;
        int emblems;
    };

    explicit ItemBase(Look look);

    void showInfo(const NewKnockoutVO& tier) override;
    void showMark() override;
    void hideMark() override;
    [[nodiscard]] bool isMarked() const;

    void showPrize(const QStringList& prizes);
    void showCharge(Amount fee, Amount serviceCharge);
    void setPersonNum(const QString& players);

protected:
    void initialize() override;
    void draw() override;

private:
    void addPlate();
    void addBadge();
    void addMark();

    void onTouch(const Touch& touch);
    void press();
    void release();
    void onTap();
    void enterTable() const;

    Look _look;
    std::optional<NewKnockoutVO> _tier;

    Ref<Image> _plate;
    Ref<Label> _firstPrize;
    Ref<Label> _secondPrize;
    Ref<Label> _fee;
    Ref<Sprite> _mark;
    Ref<Image> _badge;
    Ref<StarCom> _emblems;
    Ref<PersonCom> _players;

    TouchHelper _touchHelper;
    std::optional<QPointF> _restingPosition;
    double _drawnScale = 1;
};

} // namespace cardora

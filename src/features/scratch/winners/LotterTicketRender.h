#pragma once

#include "platform/core/Value.h"
#include "platform/widgets/ItemRenderer.h"
#include "ui/SlicedSkin.h"

namespace cardora {

class Label;
class NineSliceImage;

/// One past winner of the scratch ticket: the nickname above the prize, and the day of the win.
class LotterTicketRender : public ItemRenderer<Value> {
public:
    static constexpr QSizeF SIZE{268, 64};

    /// Builds the two backgrounds that the rows take by turns.
    static void init();

    /// A moment in Unix seconds as the local year-month-day.
    [[nodiscard]] static QString dateOf(qint64 seconds);

protected:
    void initialize() override;
    void draw() override;

private:
    static SlicedSkin& deepBackground();
    static SlicedSkin& lightBackground();

    Ref<NineSliceImage> _deep;
    Ref<NineSliceImage> _light;
    Ref<Label> _name;
    Ref<Label> _prize;
    Ref<Label> _date;
    QString _shownRecord;
};

} // namespace cardora

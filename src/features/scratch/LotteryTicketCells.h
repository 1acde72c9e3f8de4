#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Image.h"
#include "platform/widgets/Widget.h"

#include <array>
#include <optional>

namespace cardora {

class Label;
class NineSliceImage;
struct TextFormat;

/// A point of a cell that the finger must pass over, in the coordinates of the cell's area.
struct CheckPointData {
    QPointF point;
    bool contained = false;
};

/// The cover of a scratch cell, drawn into its area's cover and never shown itself.
class LotteryTicketScratchItem : public Image {
public:
    static constexpr double ITEM_WIDTH = 208;
    static constexpr double ITEM_HEIGHT = 105;

    explicit LotteryTicketScratchItem(int index);

    const int index;
};

/// The cover of a winning cell.
class LotteryTicketWinningItem : public Image {
public:
    static constexpr double ITEM_WIDTH = 132;
    static constexpr double ITEM_HEIGHT = 146;

    explicit LotteryTicketWinningItem(int index);

    const int index;
};

/// What lies under a cover: the cell's background and labels, and what the finger has uncovered of it.
class LotteryTicketCellDark : public Widget {
public:
    /// The check points hit that uncover a cell.
    static constexpr int POINTS_TO_UNCOVER = 3;

    /// Five slots, empty until the first layout, which places them anew every time.
    [[nodiscard]] const std::array<std::optional<CheckPointData>, 5>& checkPointV() const {
        return _checkPoints;
    }
    [[nodiscard]] const QRectF& containerRectangle() const { return _container; }

    [[nodiscard]] bool scratched() const { return _scratched; }
    void setScratched(bool scratched) { _scratched = scratched; }

    /// A blinking cell takes the light look 300 ms after the start and the looks alternate every 300 ms.
    [[nodiscard]] bool lightLabel() const { return _blink.isRunning(); }
    void setLightLabel(bool blinking);
    [[nodiscard]] bool looksLight() const { return _looksLight; }

    /// Hits the check points of the cell that lie nearer than `radius` to a point inside the cell, and says
    /// how many were hit now; the points of a cell that does not contain the point stay as they are.
    int hitCheckPoints(QPointF point, double radius);

    const int index;

protected:
    LotteryTicketCellDark(int index, QSizeF designSize, double checkTopInset);

    void initialize() override;
    void draw() override;

    /// Sets the labels' places in the cell, and gives the label whose bounds the check points come from.
    virtual Label& layoutLabels() = 0;
    virtual void setLook(bool light) = 0;

private:
    void placeCheckPoints(const QRectF& labelBounds);
    void onBlink();

    const double _checkTopInset;
    Ref<NineSliceImage> _darkBackground;
    Ref<NineSliceImage> _lightBackground;
    Ref<Image> _icon;
    std::array<std::optional<CheckPointData>, 5> _checkPoints{};
    QRectF _container;
    bool _scratched = false;
    bool _looksLight = false;
    Timer _blink;
};

/// The contents of a scratch cell: its number and the chips it pays.
class LotteryTicketScratchItemDark : public LotteryTicketCellDark {
public:
    explicit LotteryTicketScratchItemDark(int index);

    void setNumberText(const QString& text);
    void setChipText(double chips);

    [[nodiscard]] const Label& numberLabel() const { return *_number; }

protected:
    void initialize() override;
    Label& layoutLabels() override;
    void setLook(bool light) override;

private:
    Ref<Label> _number;
    Ref<Label> _chips;
};

/// The contents of a winning cell: its winning number.
class LotteryTicketWinningItemDark : public LotteryTicketCellDark {
public:
    explicit LotteryTicketWinningItemDark(int index);

    void setWinnningText(const QString& text);

    [[nodiscard]] const Label& numberLabel() const { return *_number; }

protected:
    void initialize() override;
    Label& layoutLabels() override;
    void setLook(bool light) override;

private:
    Ref<Label> _number;
};

} // namespace cardora

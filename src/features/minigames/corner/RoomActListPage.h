#pragma once

#include "features/minigames/corner/RoomActListData.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class TableScreen;
class Image;
class Label;
class NineSliceImage;
class RoomActListItem;
class Touch;

/// The list that opens over the table's corner: the treasure box and the lucky pot where the table offers
/// them, and up to three of the server's activities. Rows whose reward waits come first.
class RoomActListPage : public Control {
public:
    static constexpr int ROWS = 5;
    static constexpr double WIDTH = 360;
    static constexpr double ROW_HEIGHT = 90;

    explicit RoomActListPage(TableScreen& screen);

    /// Opens the list, or closes it when it is open.
    void showActPage();
    void hideActPage();

    /// In display order, the hidden rows included.
    [[nodiscard]] std::vector<Ref<RoomActListItem>> orderedRows() const;
    [[nodiscard]] std::vector<Ref<RoomActListItem>> shownRows() const;
    [[nodiscard]] int separatorsShown() const;
    [[nodiscard]] bool isEmptyTextShown() const;

protected:
    void initialize() override;

private:
    void requestList();
    void onList(const QString& reply);
    void onListFailed();
    void order();
    void layOut();
    void onScreenTouch(const Touch& touch);
    void markTreasureRow();
    void onAdded();

    TableScreen& _screen;
    std::array<Ref<RoomActListItem>, ROWS> _rows;
    std::array<int, ROWS> _order{0, 1, 2, 3, 4};
    std::vector<RoomActListData> _records;
    std::vector<Ref<Image>> _separators;
    Ref<NineSliceImage> _panel;
    Ref<Label> _emptyText;
    bool _hasReply = false;
    Owner _whileOnStage;
};

} // namespace cardora

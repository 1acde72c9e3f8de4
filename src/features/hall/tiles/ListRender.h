#pragma once

#include "domain/room/RoomFlag.h"
#include "features/hall/data/HallRecords.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Image;
class Label;
class ProgressBar;

/// A cash table as a row shows it. Here `all` counts the players and `pc` the seats.
struct TableRow {
    int tid = 0;
    Stakes stakes;
    int all = 0;
    int pc = 0;
    int flag = RoomFlag::NORMAL;
    int style = 0;
};

/// A screen-wide row for a list of cash tables: kind, id, blinds, buy-in range and how full the table is.
class ListRender : public ItemRenderer<TableRow> {
protected:
    void initialize() override;
    void draw() override;

private:
    [[nodiscard]] Ref<Label> addNumber(double size);
    [[nodiscard]] Ref<ProgressBar> addBar(const char* fillPicture);
    void showOccupancy();
    void showFlag();
    void showStyle();

    int _shownFlag = RoomFlag::NORMAL;
    Ref<Image> _background;
    Ref<Label> _id;
    Ref<Label> _blinds;
    Ref<Label> _buyIn;
    Ref<ProgressBar> _openBar;
    Ref<ProgressBar> _fullBar;
    Ref<Label> _count;
    Ref<Image> _flagIcon;
    Ref<Image> _styleIcon;
};

} // namespace cardora

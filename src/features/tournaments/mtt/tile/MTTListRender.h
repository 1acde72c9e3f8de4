#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class Quad;
class Widget;
struct TournamentVO;

/// One tournament's tile in the hall's list: it picks the view for the record's status, gives press feedback,
/// and reports a tap.
class MTTListRender : public ItemRenderer<Ref<TournamentVO>> {
public:
    /// The band above the tile's background that its logo reaches into.
    static constexpr double OFFSET_Y = 16;

    MTTListRender();

    /// A completed tap on a tile of a list.
    Signal<Ref<TournamentVO>> triggered;

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void press(bool isPressed);

    Ref<TournamentVO> _shown;
    Ref<Widget> _view;
    QSizeF _background;
    TouchHelper _touchHelper;
};

} // namespace cardora

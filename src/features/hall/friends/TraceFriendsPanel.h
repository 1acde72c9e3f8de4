#pragma once

#include "features/hall/data/HallRecords.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class NineSliceImage;
template <class Item>
class List;

/// Lists the friends who play in a buy-in group. The player joins one, or skips to any table.
class TraceFriendsPanel : public PopUp {
public:
    TraceFriendsPanel();

    /// The panel grows with its rows, up to three; a longer list scrolls.
    void setList(std::vector<TracedFriend> users);

private:
    void addTitle();
    void addSkipBar();
    void onSkipBarTouched(const Touch& touch);

    Ref<NineSliceImage> _background;
    Ref<List<TracedFriend>> _list;
    Ref<Sprite> _skipBar;
};

} // namespace cardora

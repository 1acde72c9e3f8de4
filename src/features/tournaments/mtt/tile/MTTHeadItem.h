#pragma once

#include "domain/match/TournamentVO.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class Image;
class Label;
class VXPhotoLoader;

/// One leader of a finished tournament: the player's round photo over the default face, the crown of the
/// place, and the name below.
class MTTHeadItem : public Widget {
public:
    /// The photo's size in design pixels.
    explicit MTTHeadItem(double photo_width = 100, double photo_height = 100, bool show_name = true);

    /// `place` counts from 1 and picks the crown.
    void setData(const TournamentVO::Player& player, int place);

protected:
    void initialize() override;

private:
    QSizeF _photoSize;
    bool _showName;
    Ref<Image> _face;
    Ref<VXPhotoLoader> _photo;
    Ref<Image> _crown;
    Ref<Label> _name;
};

} // namespace cardora

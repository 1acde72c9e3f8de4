#pragma once

#include "domain/match/TournamentUserVO.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Button;
class Image;
class Label;
class PhotoLoader;

/// One player of a tournament's details: the place as a medal or a number, photo, name, chips, and while the
/// tournament runs a button that takes the player to that player's table.
class TournamentUserItemRender : public ItemRenderer<Ref<TournamentUserVO>> {
public:
    static constexpr QSizeF SIZE{696, 86};

protected:
    void initialize() override;
    void draw() override;

private:
    void showPlace(int rank);
    void watch();

    Ref<Image> _medal;
    Ref<Label> _number;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Label> _chips;
    Ref<Button> _watch;
};

} // namespace cardora

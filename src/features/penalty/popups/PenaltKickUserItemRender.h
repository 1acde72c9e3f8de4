#pragma once

#include "platform/widgets/ItemRenderer.h"

#include <QString>

namespace cardora {

class Image;
class Label;
class NineSliceImage;
class PhotoLoader;

/// One player of a penalty-kick ranking, read from the server's record.
struct PenaltyKickRankRecord {
    int rank = 0;
    QString nick;
    QString num;
    QString uid;
    QString s_picture;
};

/// A row of the penalty-kick ranking: place, photo, name and goals, on alternating grounds.
class PenaltKickUserItemRender : public ItemRenderer<PenaltyKickRankRecord> {
public:
    static constexpr QSizeF SIZE{664, 76};

protected:
    void initialize() override;
    void draw() override;

private:
    void showPhoto(const PenaltyKickRankRecord& player);
    void layOut();

    Ref<NineSliceImage> _background;
    int _backgroundIndex = -1;
    Ref<Label> _rank;
    Ref<PhotoLoader> _photo;
    Ref<Label> _nick;
    Ref<Image> _icon;
    Ref<Label> _num;
};

} // namespace cardora

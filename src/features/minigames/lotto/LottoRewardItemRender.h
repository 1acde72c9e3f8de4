#pragma once

#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class CardType;
class Label;
class PhotoLoader;
struct SuperLottoVO;

/// One winner of the lucky pot: the photo, the nickname, the chips won and the five winning cards.
class LottoRewardItemRender : public ItemRenderer<Ref<SuperLottoVO>> {
public:
    /// The size of every row, in screen pixels; given once, before the first row is made.
    static void init(double width, double height);
    [[nodiscard]] static QSizeF rowSize() { return _rowSize; }

    [[nodiscard]] QString nickname() const;
    [[nodiscard]] const PhotoLoader& photo() const { return *_photo; }

protected:
    void initialize() override;
    void draw() override;

private:
    void showPhoto(const SuperLottoVO& winner);
    void layOut();

    static inline QSizeF _rowSize;

    Ref<SuperLottoVO> _shown;
    Ref<PhotoLoader> _photo;
    Ref<CardType> _cards;
    Ref<Label> _name;
    Ref<Label> _money;
};

} // namespace cardora

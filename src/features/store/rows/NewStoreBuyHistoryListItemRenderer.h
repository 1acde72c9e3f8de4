#pragma once

#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Image;
class Label;
struct PayRecordVO;

/// One purchase of the player in the store's history: what was bought, the day, and the state of the order,
/// over a parting line. It is as tall as its product text needs, and takes no touches.
class NewStoreBuyHistoryListItemRenderer : public ItemRenderer<Ref<PayRecordVO>> {
public:
    /// The texts of a purchase: what, when and how it stands.
    struct Texts {
        QString product;
        QString date;
        QString status;
    };
    [[nodiscard]] static Texts textsOf(const PayRecordVO* purchase);

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Label> _product;
    Ref<Label> _date;
    Ref<Label> _status;
    Ref<Image> _line;
};

} // namespace cardora

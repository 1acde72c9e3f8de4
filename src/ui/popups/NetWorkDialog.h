#pragma once

#include "ui/popups/Dialog.h"

namespace cardora {

class Image;

/// The dialog for a lost connection, with a picture beside its message. Closing it counts as cancelling.
class NetWorkDialog : public Dialog {
public:
    explicit NetWorkDialog(const NetworkDialogRequest& request);

protected:
    [[nodiscard]] Looks looks() const override;
    void addBackground() override;
    void layOutBackground(const QRectF& frame) override;
    [[nodiscard]] double contentHeight() const override;
    [[nodiscard]] DialogCallback closeAnswer() const override { return DialogCallback::CANCEL; }

private:
    Ref<NineSliceImage> _backgroundUp;
    Ref<Image> _picture;
};

} // namespace cardora

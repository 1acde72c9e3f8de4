#pragma once

#include "platform/device/vendor/VendorExtension.h"

#include <QImage>

namespace cardora {

/// What the player picked; both are empty after a cancel, and for a file that is no picture, which
/// `isUnreadable` tells apart.
struct PickedImage {
    QImage picture;
    QByteArray jpeg;
    bool isUnreadable = false;
};

/// The phone's gallery, which on the desktop is a file dialog. Refusing, it is not available.
class ImagePicker : public VendorExtension {
public:
    /// Lets the player choose a file and tells its full path later; the empty text after a cancel.
    using Chooser = std::function<void(const Callback<QString>& chosen)>;

    ImagePicker();

    [[nodiscard]] bool isAvailable() const { return !refuses(); }

    /// The game goes on while the picker is open. A phone shows the backdrop behind its chooser while it is
    /// open; the desktop's dialog has a window of its own and needs none.
    void pick(const Callback<PickedImage>& result, const QImage& backdrop = {});

    void setChooser(Chooser chooser) { _chooser = std::move(chooser); }

private:
    Chooser _chooser;
    QImage _backdrop;
};

} // namespace cardora

#pragma once

#include "platform/core/Beside.h"
#include "platform/core/Duration.h"
#include "platform/device/vendor/VendorExtension.h"

#include <QImage>

#include <deque>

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

    /// The game goes on while the picker is open, and while the chosen file is read and decoded beside the
    /// main thread: a photo of many megabytes costs the frames nothing. A phone shows the backdrop behind its
    /// chooser while it is open; the desktop's dialog has a window of its own and needs none.
    void pick(const Callback<PickedImage>& result, const QImage& backdrop = {});

    void setChooser(Chooser chooser) { _chooser = std::move(chooser); }

private:
    void answerWhenLoaded();

    Chooser _chooser;
    QImage _backdrop;
    struct Loading {
        beside::Later<PickedImage> picked;
        Callback<PickedImage> result;
        /// Past it the main thread waits for the rest of the reading, so that an answer always comes in time.
        Duration deadline;
    };
    /// The choices being read, each answered in its turn.
    std::deque<Loading> _loadings;
};

} // namespace cardora

#pragma once

#include "platform/core/Beside.h"
#include "platform/core/Ref.h"
#include "platform/display/Color.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace cardora {

/// A picture that display objects share. It measures in screen pixels, is decoded when first drawn, and
/// keeps its scaled and tinted forms while they are in use, and a small file's pixels while its size changes.
/// The scaled and tinted copies of all textures share one budget: past it, the copies shown longest ago go
/// first, and a copy that this frame shows or that something holds is never dropped.
class Texture {
public:
    /// A picture file, or the `region` of its pixels, shown at `size`.
    Texture(QString name, QString file, QSizeF size, QRect region = {});

    /// Decoded pixels shown at `size`.
    Texture(QString name, QImage image, QSizeF size);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Decoded pixels, each covering `scale` screen pixels.
    [[nodiscard]] static Ref<Texture> fromImage(const QImage& image, double scale = 1,
                                                const QString& name = {});

    [[nodiscard]] const QString& name() const { return _name; }
    [[nodiscard]] QSizeF size() const { return _size; }
    [[nodiscard]] double width() const { return _size.width(); }
    [[nodiscard]] double height() const { return _size.height(); }

    /// The picture at its full resolution. For a file this decodes it anew.
    [[nodiscard]] QImage source() const;

    /// Starts decoding the file beside the main thread, and bringing it to `shownAt` where that is given, so
    /// that the frame that first draws the picture at that size finds it made, or waits only for what is left
    /// of it. For a large picture that a screen shows as it arrives.
    void decodeAhead(QSize shownAt = {}) const;

    /// Whether no decoding ahead is left unfinished: the frame that first draws the picture would not wait.
    [[nodiscard]] bool isDecodedAhead() const { return _decoding.isReady(); }

    /// Lets go of what is being decoded ahead, for a screen that is not shown after all.
    void forgetDecodingAhead() const { _decoding = {}; }

    /// The part of the picture within `part`, in the texture's own measures, as a texture of its own. Of a
    /// file only that part is read, where the file's format allows it.
    [[nodiscard]] Ref<Texture> cropped(const QRectF& part) const;

    /// The picture in exactly that many pixels, tinted; made once for as long as something holds it.
    [[nodiscard]] QImage pixels(QSize size, Color tint = WHITE) const;

    /// The picture at the texture's own size.
    [[nodiscard]] QImage pixels() const;

    /// Counts changes of the content, which only render textures have.
    [[nodiscard]] int revision() const { return _revision; }
    /// Whether its pixels may be drawn on in place, which changes what shows it.
    [[nodiscard]] virtual bool isDrawnOn() const { return false; }

    /// Frees the large scaled forms that nothing shows any more, all of them for a clip's frame that no clip
    /// holds, and the file's pixels once nothing shows any, but where a clip shows them as they are. Gives
    /// the bytes freed.
    qsizetype trim() const;

    /// The same for every texture that holds copies, and lets go of the sheet of pictures read last. Gives
    /// the bytes freed.
    static qsizetype trimAll();

    /// A clip on the stage holds each of its frames, which keep their copies for its next lap. Each is shown
    /// for a moment; kept after the clip, the frames of every clip played since, as every emote of a long
    /// evening at a table, would fill the copies' budget.
    void holdAsFrame() const;
    void releaseAsFrame() const;

    /// A new frame is being painted: what it shows counts as shown most recently.
    static void nextFrame();

    /// The bytes that the scaled and tinted copies of all textures may take, beyond those in use. Gives the
    /// budget it replaces.
    static qsizetype setCopyBudget(qsizetype bytes);

    /// The bytes that the scaled and tinted copies of all textures take now.
    [[nodiscard]] static qsizetype copyBytes();

protected:
    /// The decoded pixels, for changing them.
    QImage& edit();

    /// Lets `change` draw on the decoded pixels within `area` alone. The tinted forms that the frames show at
    /// the pixels' own size are kept and tinted anew only there, so that a picture drawn on a little in every
    /// frame, as a countdown's frame, is not tinted whole again while its tint holds.
    void editWithin(const QRect& area, const std::function<void(QImage&)>& change);

private:
    struct Form {
        QImage image;
        Color tint;

        /// The pixels as read from the file, which the other sizes are made from.
        bool isFile = false;

        /// The frame that last showed it; for the file's pixels, the last that read them.
        std::uint64_t shownIn = 0;

        [[nodiscard]] bool isIdle() const { return image.isDetached() && !isFile; }
    };

    /// The file's pixels as decoded beside the main thread, and brought to the size they are shown at.
    struct Ahead {
        QImage whole;
        QImage shown;
    };

    friend class TextureCopies;

    /// Takes what was decoded ahead, keeping its shown size as the first drawing would.
    [[nodiscard]] QImage takeAhead() const;

    [[nodiscard]] Form* formOf(QSize size, Color tint) const;

    /// The full pixels, read from the file only when they are not kept already.
    [[nodiscard]] QImage decoded() const;

    /// Adds a form, first letting go of idle ones when there are many.
    QImage keep(Form form) const;

    /// Whether a clip holds this frame and shows it at the size of its file: the file's pixels are then the
    /// copy that the clip's next lap shows, and reading them again would cost a whole frame's time.
    [[nodiscard]] bool showsFileAsFrame() const;

    /// Lets go of the forms that `drop` picks, giving their bytes.
    template <class Pick>
    qsizetype letGo(Pick drop) const;

    QString _name;
    QSizeF _size;
    QString _file;
    QRect _region;
    QImage _image;
    mutable beside::Later<Ahead> _decoding;
    int _revision = 0;
    mutable bool _isFrame = false;
    mutable int _clipsHolding = 0;
    mutable std::vector<Form> _forms;
};

} // namespace cardora

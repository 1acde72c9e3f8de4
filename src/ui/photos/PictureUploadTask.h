#pragma once

#include "framework/task/ITask.h"
#include "platform/core/Beside.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"
#include "platform/net/HttpLoader.h"

#include <QImage>

namespace cardora {

/// Carries one picture to an upload address, a step per call of the task executor: it brings the picture
/// to its size and makes sure it has JPEG bytes beside the main thread, writes them to a file of application
/// storage and uploads that file. Exactly one of `uploaded` and `failed` ends it, unless the login under
/// which it was made ends first, which ends it silently: it goes no further, and its late reply is nobody's.
class PictureUploadTask : public ITask, public Owner {
public:
    static constexpr int JPEG_QUALITY = 80;

    /// How a picture of another shape is brought to the size.
    enum class Shape {
        /// Filled by the picture's middle.
        Crop,
        /// The whole picture in the middle, on white.
        Fit,
    };

    struct Request {
        QImage picture;
        /// The picture's bytes as the picker gave them; used only when the picture already has its size.
        QByteArray jpeg;
        QSize size;
        Shape shape = Shape::Crop;
        QString address;
        Value::Object fields;
        QString fieldName = "upload";
        /// Of the JPEG that the task encodes itself.
        int quality = JPEG_QUALITY;
    };

    /// As long as the HTTP service waits for a reply.
    static constexpr Duration TIMEOUT = 20s;

    /// The server's reply to the upload.
    Signal<QByteArray> uploaded;
    /// A step that could not be done, a broken or silent upload.
    Signal<> failed;

    explicit PictureUploadTask(Request request);
    ~PictureUploadTask() override;

    void execute() override;
    [[nodiscard]] bool isFinished() const override { return _step == Step::Finished; }
    [[nodiscard]] bool isWaiting() const override;
    [[nodiscard]] QString name() const override { return "PictureUploadTask"; }

    /// Whether the upload has come to an end, whichever.
    [[nodiscard]] bool hasEnded() const { return _hasEnded; }

private:
    enum class Step { Prepare, Write, Upload, Finished };

    void prepare();
    void write();
    void upload();
    void onUploaded(const QByteArray& reply);
    void onFailed();
    void end();
    [[nodiscard]] bool isCutOff() const { return _login.expired(); }

    /// The login that asked for the upload.
    OwnerToken _login;
    Request _request;
    Step _step = Step::Prepare;
    /// The JPEG bytes of the picture at its size.
    beside::Later<QByteArray> _preparing;
    QString _file;
    HttpLoader _loader;
    bool _hasEnded = false;
};

} // namespace cardora

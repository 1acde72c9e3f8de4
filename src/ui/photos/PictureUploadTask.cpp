#include "ui/photos/PictureUploadTask.h"

#include "framework/model/UserData.h"
#include "framework/support/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Pictures.h"

#include <stdexcept>
#include <utility>

namespace cardora {

namespace {

constexpr char FOLDER[] = "upload";
/// In pixels: a picture that a phone's camera did not take, brought to its size in a millisecond or two.
constexpr qint64 LARGEST_PICTURE_MADE_AT_ONCE = 512 * 512;

/// The picture's JPEG bytes at that size: those given when it has the size already.
QByteArray jpegOf(const QImage& picture, const QByteArray& jpeg, QSize size, PictureUploadTask::Shape shape,
                  int quality) {
    if (picture.size() == size && !jpeg.isEmpty())
        return jpeg;
    const QImage shown = picture.size() == size                    ? picture
                         : shape == PictureUploadTask::Shape::Crop ? Pictures::cropped(picture, size)
                                                                   : Pictures::fitted(picture, size);
    QByteArray encoded = Pictures::encodeJpeg(shown, quality);
    if (encoded.isEmpty())
        throw std::runtime_error("the picture could not be encoded");
    return encoded;
}

/// A name of its own for each upload of the run.
QString temporaryFile() {
    static int serial = 0;
    return QString("%1/picture-%2.jpg").arg(FOLDER).arg(++serial);
}

} // namespace

PictureUploadTask::PictureUploadTask(Request request)
    : _login(thisLogin().token()), _request(std::move(request)) {
    _loader.completed.add({this, &PictureUploadTask::onUploaded});
    _loader.failed.add({this, &PictureUploadTask::onFailed});
}

PictureUploadTask::~PictureUploadTask() {
    if (!_file.isEmpty())
        Files::remove(_file);
}

void PictureUploadTask::execute() {
    if (_hasEnded || isCutOff())
        return end();
    try {
        switch (_step) {
        case Step::Prepare: prepare(); break;
        case Step::Write: write(); break;
        case Step::Upload: upload(); break;
        case Step::Finished: break;
        }
    } catch (const std::exception& fault) {
        Logger::getLogger("PictureUploadTask").error(QString::fromUtf8(fault.what()));
        onFailed();
    }
}

bool PictureUploadTask::isWaiting() const {
    return !_hasEnded && !isCutOff() && _preparing.isPending() && !_preparing.isReady();
}

// A photo of many megabytes takes a good part of a second to bring to its size: that is done beside the main
// thread, and the next step waits for it. A small picture takes less than handing it over would.
void PictureUploadTask::prepare() {
    if (_preparing.isPending()) {
        _step = Step::Write;
        _request.jpeg = _preparing.take();
        return;
    }
    if (_request.picture.isNull())
        throw std::runtime_error("no picture");
    const QSize size = _request.picture.size();
    if (qint64(size.width()) * size.height() <= LARGEST_PICTURE_MADE_AT_ONCE) {
        _step = Step::Write;
        _request.jpeg =
            jpegOf(_request.picture, _request.jpeg, _request.size, _request.shape, _request.quality);
        _request.picture = {};
        return;
    }
    _preparing =
        beside::start([picture = std::exchange(_request.picture, {}), jpeg = std::exchange(_request.jpeg, {}),
                       size = _request.size, shape = _request.shape,
                       quality = _request.quality] { return jpegOf(picture, jpeg, size, shape, quality); });
}

void PictureUploadTask::write() {
    _step = Step::Upload;
    _file = temporaryFile();
    if (!Files::write(_file, std::exchange(_request.jpeg, {})))
        throw std::runtime_error("the picture could not be written");
}

void PictureUploadTask::upload() {
    _step = Step::Finished;
    if (_request.address.isEmpty())
        throw std::runtime_error("there is no address to upload to");
    const auto content = Files::read(_file);
    if (!content)
        throw std::runtime_error("the written picture is gone");
    const UploadedFile file{_request.fieldName, _file.section('/', -1), *content};
    _loader.load(HttpMessage::upload(_request.address, _request.fields, file), TIMEOUT);
}

void PictureUploadTask::onUploaded(const QByteArray& reply) {
    end();
    if (!isCutOff())
        uploaded.emit(reply);
}

void PictureUploadTask::onFailed() {
    end();
    if (!isCutOff())
        failed.emit();
}

void PictureUploadTask::end() {
    _step = Step::Finished;
    _hasEnded = true;
    _loader.close();
    if (!_file.isEmpty())
        Files::remove(std::exchange(_file, {}));
}

} // namespace cardora

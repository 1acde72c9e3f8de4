#include "ui/photos/PictureUploadTask.h"

#include "framework/model/UserData.h"
#include "framework/support/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Pictures.h"

namespace cardora {

namespace {

constexpr char FOLDER[] = "upload";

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
        case Step::Resize: resize(); break;
        case Step::Encode: encode(); break;
        case Step::Write: write(); break;
        case Step::Upload: upload(); break;
        case Step::Finished: break;
        }
    } catch (const std::exception& fault) {
        Logger::getLogger("PictureUploadTask").error(QString::fromUtf8(fault.what()));
        onFailed();
    }
}

void PictureUploadTask::resize() {
    _step = Step::Encode;
    if (_request.picture.isNull())
        throw std::runtime_error("no picture");
    if (_request.picture.size() == _request.size)
        return;
    _request.picture = _request.shape == Shape::Crop ? Pictures::cropped(_request.picture, _request.size)
                                                     : Pictures::fitted(_request.picture, _request.size);
    _request.jpeg.clear();
}

void PictureUploadTask::encode() {
    _step = Step::Write;
    if (_request.jpeg.isEmpty())
        _request.jpeg = Pictures::encodeJpeg(_request.picture, _request.quality);
    if (_request.jpeg.isEmpty())
        throw std::runtime_error("the picture could not be encoded");
    _request.picture = {};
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

#include "framework/service/cache/ImageResultHandler.h"

#include "framework/service/ILocalFileStorageService.h"
#include "framework/service/cache/BitmapdataPersistantWrapper.h"
#include "platform/storage/Files.h"

namespace cardora {

ImageResultHandler::ImageResultHandler(QString url, QString filepath, Callback<QImage> finished)
    : _url(std::move(url)), _filepath(std::move(filepath)), _finished(std::move(finished)), _loader(nullptr) {
    _loader.completed.add({this, &ImageResultHandler::onDownloaded});
    _loader.failed.add({this, &ImageResultHandler::onFailed});
    localFileStorageService().readObjectFromLocalFile<BitmapdataPersistantWrapper>(
        _filepath, {this, &ImageResultHandler::onFileRead});
}

void ImageResultHandler::onFileRead(const Ref<BitmapdataPersistantWrapper>& record) {
    if (record && !record->bitmapdata.isNull()) {
        _finished(record->bitmapdata);
        return;
    }
    Files::remove(_filepath);
    _loader.load(_url);
}

void ImageResultHandler::onDownloaded(const QImage& picture) {
    localFileStorageService().writeObjectToLocalFile(make<BitmapdataPersistantWrapper>(picture), _filepath);
    _finished(picture);
}

void ImageResultHandler::onFailed() {
    _finished({});
}

} // namespace cardora

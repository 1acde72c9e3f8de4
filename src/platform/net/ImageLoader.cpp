/*
 * Gets the bytes of a picture from the network or from a file and brings both to onContent, which
 * decodes them and raises either completed or failed. Starting a load closes the one before it,
 * then ask() takes a token of the tenure. Both handlers check that token before they raise
 * anything.
 */
#include "platform/net/ImageLoader.h"

#include "platform/storage/Files.h"
#include "platform/storage/Pictures.h"

namespace cardora {

namespace {

/// A player may choose the address of a picture that all the others download, so it is bounded in bytes and
/// in time.
constexpr qint64 LARGEST_PICTURE = 4 << 20;
constexpr auto PICTURE_DEADLINE = 20s;

} // namespace

ImageLoader::ImageLoader(const Owner* tenure) : _tenure(tenure) {
    _download.completed.add({this, &ImageLoader::onContent});
    _download.failed.add({this, &ImageLoader::onFailed});
}

void ImageLoader::load(const QString& url) {
    close();
    ask();
    HttpMessage message = HttpMessage::get(url);
    message.largestReply = LARGEST_PICTURE;
    _download.load(message, HttpLoader::DEFAULT_IDLE_TIMEOUT, PICTURE_DEADLINE);
}

void ImageLoader::loadFile(const QString& path) {
    close();
    ask();
    // The zero delay lets loadFile return before any notice is raised. An unreadable file goes on
    // as empty content, with no failure raised here.
    _fileRead = forTheRun::setTimeout(
        0ms, {this, [this, path] { onContent(Files::read(path).value_or(QByteArray())); }});
}

void ImageLoader::close() {
    _download.close();
    _fileRead.cancel();
}

void ImageLoader::ask() {
    if (_tenure)
        _askedUnder = _tenure->token();
}

bool ImageLoader::isAsked() const {
    // Without a tenure there is no token to expire, so the load stays wanted until it is closed.
    return !_tenure || !_askedUnder.expired();
}

void ImageLoader::onContent(const QByteArray& content) {
    if (!isAsked())
        return;
    if (const auto picture = Pictures::decode(content); !picture.isNull())
        completed.emit(picture);
    else
        onFailed({NetError::Kind::Io, "the content is not a picture"});
}

void ImageLoader::onFailed(const NetError& error) {
    if (!isAsked())
        return;
    failed.emit(error);
}

} // namespace cardora

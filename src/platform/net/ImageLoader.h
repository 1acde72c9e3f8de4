#pragma once

#include "platform/net/HttpLoader.h"

class QImage;

namespace cardora {

/// Fetches one picture at a time and decodes it as soon as it has arrived. Content that is no picture fails
/// as a lost transfer does. Its notices never come from inside a call made to it.
class ImageLoader : public Owner {
public:
    ImageLoader();

    Signal<QImage> completed;
    Signal<NetError> failed;

    void load(const QString& url);

    /// From the application directory or application storage.
    void loadFile(const QString& path);

    /// Raises nothing.
    void close();

private:
    void onContent(const QByteArray& content);
    void onFailed(const NetError& error);

    HttpLoader _download;
    Timeout _fileRead;
};

} // namespace cardora

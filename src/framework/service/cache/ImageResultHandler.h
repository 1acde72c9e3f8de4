#pragma once

#include "platform/net/ImageLoader.h"

namespace cardora {

class BitmapdataPersistantWrapper;

/// One load of a remote picture: from its cache file when that is sound, else from the network into the file.
class ImageResultHandler : public Owner {
public:
    /// `finished` is called once, on a later frame; with a null picture when there is none to be had.
    ImageResultHandler(QString url, QString filepath, Callback<QImage> finished);

private:
    void onFileRead(const Ref<BitmapdataPersistantWrapper>& record);
    void onDownloaded(const QImage& picture);
    void onFailed();

    QString _url;
    QString _filepath;
    Callback<QImage> _finished;
    ImageLoader _loader;
};

} // namespace cardora

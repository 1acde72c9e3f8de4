#pragma once

#include "platform/net/HttpLoader.h"

class QImage;

namespace cardora {

/// Fetches one picture at a time and decodes it as soon as it has arrived. Content that is no picture fails
/// as a lost transfer does. Its notices never come from inside a call made to it.
class ImageLoader : public Owner {
public:
    /// Each load belongs to `tenure` as it is when the load is asked for, as the game's login under way: once
    /// that owner has dropped its callbacks the load raises nothing. Null for the loads of a cache of the
    /// whole run, which ties whoever waits for the picture instead.
    explicit ImageLoader(const Owner* tenure);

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

    void ask();
    [[nodiscard]] bool isAsked() const;

    const Owner* _tenure;
    OwnerToken _askedUnder;
    HttpLoader _download;
    Timeout _fileRead;
};

} // namespace cardora

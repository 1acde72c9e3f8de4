#pragma once

#include "devserver/Settings.h"

#include <QTemporaryDir>

namespace cardora::devserver {

/// A world kept in a file of a folder of its own, which goes when the test ends: the servers that a test
/// starts on its settings, and starts again, keep their world as the program does.
class KeptWorld {
public:
    [[nodiscard]] QString path() const { return _folder.filePath("world.sqlite"); }
    [[nodiscard]] Settings settings() const {
        Settings settings;
        settings.worldFile = path();
        return settings;
    }

private:
    QTemporaryDir _folder;
};

} // namespace cardora::devserver

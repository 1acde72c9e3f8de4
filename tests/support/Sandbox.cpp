/*
 * Gives the test process a temporary home and replaces its sound, web pages, browser and image
 * picker. The environment is set first, because QApplication reads its platform when it is
 * constructed, and the replacements follow.
 */
#include "tests/support/Sandbox.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/ImagePicker.h"
#include "platform/web/NativeWebView.h"
#include "tests/support/RecordedBrowser.h"
#include "tests/support/RecordedSounds.h"

#include <QApplication>

namespace cardora {

namespace {

void isolateFromTheDesktop(const QTemporaryDir& home) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("CARDORA_DEVICE_ID", "5f0c2b7e9a41d386");
    // The key that the stand-in store and the stand-in servers share, as scripts/play hands it to both.
    qputenv("CARDORA_STORE_KEY", "c3RhbmQtaW4gc3RvcmUga2V5IG9mIHRoZSB0ZXN0cw==");
}

void recordInsteadOfActing() {
    Audio::use(sounds());
    NativeWebView::use(&browser());
    Device::setBrowser([](const QString&) {});
    // The chooser answers at once with an empty path.
    extension<ImagePicker>().setChooser([](const Callback<QString>& chosen) { chosen({}); });
}

} // namespace

Sandbox::Sandbox(int& argc, char** argv) {
    isolateFromTheDesktop(_home);
    _application = std::make_unique<QApplication>(argc, argv);
    recordInsteadOfActing();
}

// Defined here because destroying the unique_ptr needs the complete QApplication. The application
// goes before the home directory, in reverse order of declaration.
Sandbox::~Sandbox() = default;

} // namespace cardora

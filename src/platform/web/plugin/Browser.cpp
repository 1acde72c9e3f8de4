#include "platform/web/plugin/BrowserView.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

namespace cardora {

namespace {

// The engine reads these when its first profile is made.
void configureEngine() {
    // Its report on the graphics system reads the shared OpenGL context, and crashes when there is none.
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    QByteArray flags = "--disable-logging --log-level=3 ";
    // The window asks for a shared context only where there may be a GPU.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        flags += "--disable-gpu ";
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The sandbox stays on, under root too, where it refuses to start unless it is turned off by hand.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

// Under root the engine's sandbox cannot start, and the engine then ends the whole process as its first page
// is made, unless the sandbox has been turned off by hand.
bool canStart() {
    const bool sandboxIsOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
                              qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
    return ::geteuid() != 0 || sandboxIsOff;
}

// The engine shuts down with the application, and no page may outlive it.
void closeAllPages() {
    auto views = QApplication::allWidgets();
    views.removeIf([](QWidget* widget) { return !qobject_cast<QWebEngineView*>(widget); });
    qDeleteAll(views);
}

/// The real browser. It keeps cookies for the run and writes nothing to the disk. The engine starts with the
/// first page.
class Browser : public WebEngine {
public:
    [[nodiscard]] bool canShowPages() const override { return canStart(); }

    std::unique_ptr<WebPage> createPage(WebPageClient& client, QWidget* host) override {
        return std::make_unique<BrowserView>(profile(), client, host);
    }

private:
    QWebEngineProfile& profile() {
        if (!_profile) {
            configureEngine();
            _profile = new QWebEngineProfile(QCoreApplication::instance());
            qAddPostRoutine(&closeAllPages);
        }
        return *_profile;
    }

    QWebEngineProfile* _profile = nullptr;
};

} // namespace

} // namespace cardora

extern "C" Q_DECL_EXPORT void* cardoraPlugin() {
    static cardora::Browser browser;
    return static_cast<cardora::WebEngine*>(&browser);
}

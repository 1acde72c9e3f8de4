#pragma once

#include <QWebEnginePage>

namespace cardora {

class WebPageClient;

/// A browser page that tells its client of its navigations and loads, and carries its scripts' calls to it.
/// Calls travel as console messages behind a secret mark, which frames from other sites never learn.
class BridgedPage : public QWebEnginePage {
public:
    BridgedPage(QWebEngineProfile* profile, WebPageClient& client, QObject* parent);

    void addBridgeFunction(const QString& name);
    void setBridgedHosts(const QStringList& hosts);

    /// The client hears nothing more.
    void detach() { _client = nullptr; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override;

private:
    void onLoading(const QWebEngineLoadingInfo& load);
    void onUrlChanged(const QUrl& url);
    void injectBridge();
    [[nodiscard]] bool isBridged(const QUrl& url) const;

    WebPageClient* _client;
    QString _mark;
    QStringList _functions;
    QStringList _hosts;
};

} // namespace cardora

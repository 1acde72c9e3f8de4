#pragma once

#include "platform/web/WebEngine.h"

#include <QPointer>

class QWebEngineProfile;
class QWebEngineView;

namespace cardora {

class BridgedPage;

/// The widget that shows a real page. The browser must not be re-entered from one of its own notices, so
/// loading and destroying wait for the event loop.
class BrowserView : public WebPage {
public:
    BrowserView(QWebEngineProfile& profile, WebPageClient& client, QWidget* host);
    ~BrowserView() override;

    void addBridgeFunction(const QString& name) override;
    void setBridgedHosts(const QStringList& hosts) override;
    void loadUrl(const QString& url) override;
    void loadHtml(const QString& html) override;
    void setGeometry(const QRect& areaInHost) override;
    void setVisible(bool visible) override;

private:
    // Both belong to Qt's object tree, and go early when the window or the application does.
    QPointer<QWebEngineView> _view;
    QPointer<BridgedPage> _page;
};

} // namespace cardora

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace cardora {

/// What a page tells the view that shows it.
class WebPageClient {
public:
    /// Whether the page may go there.
    virtual bool onLocationChanging(const QString& url) = 0;
    virtual void onLocationChanged(const QString& url) = 0;
    virtual void onLoaded() = 0;
    virtual void onFailed(const QString& url, const QString& reason) = 0;

    /// `arguments` is the JSON text of an array.
    virtual void onBridgeCall(const QString& function, const QString& arguments) = 0;

protected:
    ~WebPageClient() = default;
};

/// One page of a browser. Its client may load another address, or drop it, from inside a notice.
class WebPage {
public:
    virtual ~WebPage() = default;

    /// Gives the pages loaded from now on a global function of that name, which calls the client.
    virtual void addBridgeFunction(const QString& name) = 0;
    /// The hosts whose pages have the functions and are answered, judged at each call; none at first.
    virtual void setBridgedHosts(const QStringList& hosts) = 0;
    virtual void loadUrl(const QString& url) = 0;
    virtual void loadHtml(const QString& html) = 0;
    virtual void setGeometry(const QRect& areaInHost) = 0;
    virtual void setVisible(bool visible) = 0;
};

/// A browser: the real one in its plug-in, or a test's record.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    /// Whether pages can be made on this machine; none may be asked for otherwise.
    [[nodiscard]] virtual bool canShowPages() const { return true; }

    /// The page is hidden at first. Without a host it is a window of its own.
    [[nodiscard]] virtual std::unique_ptr<WebPage> createPage(WebPageClient& client, QWidget* host) = 0;
};

} // namespace cardora

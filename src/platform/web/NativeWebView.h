#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"
#include "platform/web/WebEngine.h"

#include <QRectF>

#include <map>

namespace cardora {

/// A navigation that the page began. Cancelling has an effect only before it has happened.
class LocationChange {
public:
    explicit LocationChange(QString location) : _location(std::move(location)) {}

    [[nodiscard]] const QString& location() const { return _location; }
    void cancel() const { _cancelled = true; }
    [[nodiscard]] bool isCancelled() const { return _cancelled; }

private:
    QString _location;
    mutable bool _cancelled = false;
};

/// A web page above everything that the game draws, hidden until it is told otherwise. The browser is loaded
/// when the first view is made. A handler may load another page, or destroy the view.
class NativeWebView : public Owner, private WebPageClient {
public:
    NativeWebView();
    ~NativeWebView() override;

    /// Whether this machine has a browser that can show pages: it may be missing, or unable to start, as its
    /// sandbox is under root. Loads the browser at the first asking.
    [[nodiscard]] static bool canShowPages();

    /// Each time a page has finished loading.
    Signal<> completed;

    /// With a text that ends in the address that could not be loaded.
    Signal<QString> failed;
    Signal<LocationChange> locationChanging;
    Signal<LocationChange> locationChanged;

    /// Lets the pages loaded from now on call `name(code, data)`; a value that they leave out is absent.
    /// Only pages of the bridged hosts may, judged when they call.
    void addCallback(const QString& name, const Callback<Value, Value>& callback);
    void setBridgedHosts(const QStringList& hosts);

    void loadURL(const QString& url);
    void loadString(const QString& html);

    /// In stage pixels.
    [[nodiscard]] const QRectF& viewPort() const { return _viewPort; }
    void setViewPort(const QRectF& viewPort);

    [[nodiscard]] bool isVisible() const { return _visible; }
    void setVisible(bool visible);

    /// For the window: the widget that shows the stage, pixel for pixel. Pages are its children.
    static void setHost(QWidget* widget);

    /// Puts another browser in the real one's place; null brings that back.
    static void use(WebEngine* replacement);

private:
    bool onLocationChanging(const QString& url) override;
    void onLocationChanged(const QString& url) override;
    void onLoaded() override;
    void onFailed(const QString& url, const QString& reason) override;
    void onBridgeCall(const QString& function, const QString& arguments) override;

    QRectF _viewPort;
    bool _visible = false;
    std::map<QString, Callback<Value, Value>> _callbacks;

    /// Null when the browser could not be loaded; the view then stays empty.
    std::unique_ptr<WebPage> _page;
};

} // namespace cardora

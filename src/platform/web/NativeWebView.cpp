/*
 * Connects a view to a page made by a web engine: calls go down to the page, and its events come
 * back through the `on` functions, which emit signals or run callbacks. Without an engine that can
 * show pages `_page` stays null, and calls meant for it do nothing.
 */
#include "platform/web/NativeWebView.h"

#include "platform/core/Faults.h"
#include "platform/device/Plugins.h"

namespace cardora {

namespace {

QWidget* host = nullptr;
WebEngine* replacementInUse = nullptr;

WebEngine* engine() {
    if (replacementInUse)
        return replacementInUse;
    // The plugin is loaded on the first call that finds no replacement, and once only: a null
    // result is kept as well.
    static auto* const real = static_cast<WebEngine*>(Plugins::load("cardora-web"));
    return real;
}

} // namespace

bool NativeWebView::canShowPages() {
    const auto* browser = engine();
    return browser && browser->canShowPages();
}

NativeWebView::NativeWebView() {
    // The host and the engine are read here, so changing either later affects only views made
    // afterwards.
    if (canShowPages())
        _page = engine()->createPage(*this, host);
}

NativeWebView::~NativeWebView() = default;

void NativeWebView::addCallback(const QString& name, const Callback<Value, Value>& callback) {
    // A known name only has its callback exchanged. The page needs no second bridge function, as
    // `onBridgeCall` looks the callback up by name at each call.
    const bool isNew = _callbacks.insert_or_assign(name, callback).second;
    if (_page && isNew)
        _page->addBridgeFunction(name);
}

void NativeWebView::setBridgedHosts(const QStringList& hosts) {
    if (_page)
        _page->setBridgedHosts(hosts);
}

void NativeWebView::loadURL(const QString& url) {
    if (_page)
        _page->loadUrl(url);
}

void NativeWebView::loadString(const QString& html) {
    if (_page)
        _page->loadHtml(html);
}

void NativeWebView::setViewPort(const QRectF& viewPort) {
    _viewPort = viewPort;
    if (_page)
        _page->setGeometry(viewPort.toRect());
}

void NativeWebView::setVisible(bool visible) {
    _visible = visible;
    if (_page)
        _page->setVisible(visible);
}

void NativeWebView::setHost(QWidget* widget) {
    host = widget;
}

void NativeWebView::use(WebEngine* replacement) {
    replacementInUse = replacement;
}

bool NativeWebView::onLocationChanging(const QString& url) {
    const LocationChange change(url);
    locationChanging.emitGuarded(change);
    // Read after the emission, so that handlers have had their chance to cancel; false means that
    // one did.
    return !change.isCancelled();
}

void NativeWebView::onLocationChanged(const QString& url) {
    locationChanged.emitGuarded(LocationChange(url));
}

void NativeWebView::onLoaded() {
    completed.emitGuarded();
}

void NativeWebView::onFailed(const QString& url, const QString& reason) {
    failed.emitGuarded(reason + ": " + url);
}

void NativeWebView::onBridgeCall(const QString& function, const QString& arguments) {
    const auto found = _callbacks.find(function);
    // A call to a name without a callback is ignored.
    if (found == _callbacks.end())
        return;
    // The call may close the view, and this with it.
    const auto callback = found->second;
    const auto values = Value::parse(arguments);
    Faults::guard([&] { callback(values.at(0), values.at(1)); });
}

} // namespace cardora

/*
 * Wraps a web engine view and its bridged page as one `WebPage`. Calls pass to the view or the
 * page only while the page exists, since Qt may delete both before this object. Loads are queued
 * on the event loop, while geometry, visibility and bridge settings take effect at once.
 */
#include "platform/web/plugin/BrowserView.h"

#include "platform/web/plugin/BridgedPage.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace cardora {

namespace {

// Escape is the phone's back key, which a page that has the focus would keep to itself.
void passBackKey(QWidget* view, QObject* host) {
    const auto press = [host] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent the usual way, it would set this shortcut off again.
        host->event(&event);
    };
    (new QShortcut(Qt::Key_Escape, view, host, press, Qt::WidgetWithChildrenShortcut))->setAutoRepeat(false);
}

} // namespace

// The page is a child of the view, so deleting the view deletes both.
BrowserView::BrowserView(QWebEngineProfile& profile, WebPageClient& client, QWidget* host)
    : _view(new QWebEngineView(host)), _page(new BridgedPage(&profile, client, _view)) {
    _view->setPage(_page);
    _view->setContextMenuPolicy(Qt::NoContextMenu);
    _view->hide();
    if (host)
        passBackKey(_view, host);
}

// Detaching comes first: the widget lives on until the event loop deletes it, and by then the
// client may be gone.
BrowserView::~BrowserView() {
    if (!_page)
        return;
    _page->detach();
    _view->hide();
    _view->deleteLater();
}

void BrowserView::addBridgeFunction(const QString& name) {
    if (_page)
        _page->addBridgeFunction(name);
}

void BrowserView::setBridgedHosts(const QStringList& hosts) {
    if (_page)
        _page->setBridgedHosts(hosts);
}

// The page is also the timer's context, so a load still waiting when the page is deleted is
// dropped and the captured pointer is not used.
void BrowserView::loadUrl(const QString& url) {
    if (_page)
        QTimer::singleShot(0, _page, [page = _page, url] { page->load(QUrl(url)); });
}

void BrowserView::loadHtml(const QString& html) {
    if (_page)
        QTimer::singleShot(0, _page, [page = _page, html] { page->setHtml(html); });
}

void BrowserView::setGeometry(const QRect& areaInHost) {
    if (_page)
        _view->setGeometry(areaInHost);
}

void BrowserView::setVisible(bool visible) {
    if (_page)
        _view->setVisible(visible);
}

} // namespace cardora

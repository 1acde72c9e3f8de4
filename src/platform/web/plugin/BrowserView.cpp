#include "platform/web/plugin/BrowserView.h"

#include "platform/web/plugin/BridgedPage.h"

#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace cardora {

BrowserView::BrowserView(QWebEngineProfile& profile, WebPageClient& client, QWidget* host)
    : _view(new QWebEngineView(host)), _page(new BridgedPage(&profile, client, _view)) {
    _view->setPage(_page);
    _view->setContextMenuPolicy(Qt::NoContextMenu);
    _view->hide();
}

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

void BrowserView::loadUrl(const QString& url) {
    if (_page)
        QTimer::singleShot(0, _page, [page = _page, url] { page->load(QUrl(url)); });
}

void BrowserView::loadHtml(const QString& html) {
    if (_page)
        QTimer::singleShot(0, _page, [page = _page, html] { page->setHtml(html); });
}

void BrowserView::setGeometry(const QRect& areaInHost, double zoom) {
    if (!_page)
        return;
    _view->setGeometry(areaInHost);
    _page->setZoomFactor(zoom);
}

void BrowserView::setVisible(bool visible) {
    if (_page)
        _view->setVisible(visible);
}

} // namespace cardora

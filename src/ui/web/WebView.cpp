/*
 * Shows one web page at a time in a native view above the stage and passes the page's calls on to
 * the game. `openAndGo` makes the native view, adds the pop-up and starts the load behind a
 * spinner; `onLoadComplete` swaps the spinner for the page and its tap cover. A known code, a tap
 * beside the page or a removal from the stage ends in `disposeNativeView`, which also forgets the
 * last load.
 */
#include "ui/web/WebView.h"

#include "framework/Layout.h"
#include "framework/support/Logger.h"
#include "platform/core/Immortal.h"
#include "platform/core/Value.h"
#include "platform/web/NativeWebView.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/effects/Juhua.h"
#include "ui/web/PageCalls.h"
#include "ui/web/TapCover.h"
#include "ui/web/WebAddresses.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
/// Of the stage, for a page that asks for no size of its own.
constexpr double DEFAULT_SHARE = 0.9;
// The only load type for which `onLocationChange` answers a reload.
constexpr int LOADED_ADDRESS = 2;
} // namespace

WebView::WebView() : _spinner(make<Juhua>()), _cover(make<TapCover>()) {
    _cover->tapped.add({this, [this] { close(); }});
    removedFromStage.add({this, &WebView::disposeNativeView});
}

WebView::~WebView() = default;

WebView& WebView::instance() {
    // Made at the first call and never destroyed, so one view serves every caller of `instance`.
    static Immortal<Ref<WebView>> view([] { return make<WebView>(); });
    return **view;
}

QRectF WebView::placeFor(double width, double height, bool full) {
    const QSizeF stageSize(stageWidth(), stageHeight());
    if (full)
        return {{}, stageSize};
    // On a stage of 1000 x 600, a width of 0 and a height of 700 give 900 x 600, placed at (50,
    // 0).
    const QSizeF size(std::min(width > 0 ? width : stageSize.width() * DEFAULT_SHARE, stageSize.width()),
                      std::min(height > 0 ? height : stageSize.height() * DEFAULT_SHARE, stageSize.height()));
    return {layoutCenter(0, stageSize.width(), size.width()),
            layoutCenter(0, stageSize.height(), size.height()), size.width(), size.height()};
}

QRectF WebView::pageArea() const {
    return _view ? _view->viewPort() : QRectF();
}

void WebView::openAndGo(const QString& url, double width, double height, bool full, bool isLoadRad) {
    // Without a browser the view would open on a spinner that never ends.
    if (!NativeWebView::canShowPages())
        return Utils::showTopTipById("COMMON.WEB_PAGE_UNAVAILABLE");
    // A native view that is already there keeps its place; the sizes of this call then have no
    // effect.
    if (!_view)
        makeNativeView(placeFor(width, height, full));
    if (!isOpen()) {
        setSize(_view->viewPort().size());
        popUpManager().addPopUp(refTo(this));
    }
    loadURLInternal(url, isLoadRad);
}

void WebView::makeNativeView(const QRectF& area) {
    _view = std::make_unique<NativeWebView>();
    _view->setViewPort(area);
    _view->failed.add({this, &WebView::onError});
    _view->locationChanging.add({this, &WebView::onLocationChange});
    _view->locationChanged.add({this, &WebView::onLocationChange});
    _view->completed.add({this, &WebView::onLoadComplete});
    _view->addCallback("callAS", {this, &WebView::codeHandler});
}

// Needs `_view`. The hosts are read anew for each load and set before it starts, as the login can
// change them. `_lastLoad` keeps the random parameter, so a reload repeats exactly the same
// address.
void WebView::loadURLInternal(const QString& url, bool isLoadRad) {
    _view->setBridgedHosts(WebAddresses::serverHosts());
    _lastLoad = WebAddresses::withRandomParameter(url, isLoadRad);
    _lastLoadType = LOADED_ADDRESS;
    _view->loadURL(_lastLoad);
    addChild(_spinner);
    _spinner->setPosition(width() / 2, height() / 2);
}

// The page shows only once it has loaded, so the player never sees a blank box.
void WebView::onLoadComplete() {
    _spinner->removeFromParent();
    _cover->cover();
    _view->setVisible(true);
}

// Hears of a navigation both before and after it happens. The reload address is cancelled and the
// kept one loaded in its stead; other addresses pass untouched.
void WebView::onLocationChange(const LocationChange& change) {
    if (_lastLoadType != LOADED_ADDRESS ||
        !WebAddresses::startsWith(change.location(), WebAddresses::RELOAD_LAST_URL))
        return;
    change.cancel();
    _view->loadURL(_lastLoad);
}

// An unreachable page keeps the spinner turning; the player closes the view beside it.
void WebView::onError(const QString& text) {
    Logger::getLogger("WebView").error(text);
}

void WebView::codeHandler(const Value& code, const Value& data) {
    const int number = code.toInt();
    if (!PageCalls::isKnown(number))
        return;
    close();
    PageCalls::answer(number, data);
}

void WebView::close(bool withClick) {
    if (withClick)
        SoundManager::playButtonClickSound();
    // Removing the pop-up afterwards takes it off the stage, which calls `disposeNativeView`
    // again; the check of `_view` there makes the second run do nothing more.
    disposeNativeView();
    popUpManager().removePopUp(refTo(this));
}

// Whichever way the view leaves the stage, its page goes with it.
void WebView::disposeNativeView() {
    if (_view) {
        _cover->uncover();
        _view->setVisible(false);
        _view.reset();
    }
    _lastLoad.clear();
    _lastLoadType = 0;
    _spinner->removeFromParent();
}

} // namespace cardora

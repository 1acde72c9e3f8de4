/*
 * Runs one web page in a framed pop-up: openAndGo() readies the cover, the closing addresses and
 * the native view, a tween grows the frame, and the page is loaded once that tween is done. Each
 * step of the tween passes through onAnimateUpdate(), which centres the frame and keeps the native
 * view in place over it. The view's signals come back to onLocationChange() and onError(), which
 * compare addresses with _autoCloseUrls and then close the window, load the last page again or
 * show a tip. Closing drops the view and the remembered load, so the next opening builds a new
 * view.
 */
#include "ui/web/WebWindow.h"

#include "framework/Layout.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Immortal.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/web/NativeWebView.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/web/FormPage.h"
#include "ui/web/TapCover.h"
#include "ui/web/WebAddresses.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

#include <QRegularExpression>

namespace cardora {

namespace {

/// The page lies this far in from the frame's edges, in design pixels.
constexpr Padding PAGE_INSET{8, 32, 8, 8};
/// Between the stage's edges and a window of the usual size.
constexpr double STAGE_MARGIN = 88;
constexpr double ZOOM_START = 0.1;
constexpr auto FIRST_ZOOM = 0.6s;
constexpr auto REAIM_ZOOM = 0.2s;

constexpr int FORM_PAGE = 1;
constexpr int ADDRESS = 2;

} // namespace

WebWindow::WebWindow()
    : _cover(make<TapCover>()), _frameWidth(targetFor({}, {}).width()),
      _frameHeight(targetFor({}, {}).height()) {
    // The window takes no touches itself: closing by hand goes through the cover's signal, and the
    // close button is only a picture here.
    setTouchable(false);
    _cover->tapped.add({this, [this] { close(); }});
    // Catches a removal that did not come from close(), so that no native view stays behind on the
    // screen.
    removedFromStage.add({this, &WebWindow::disposeNativeView});
}

WebWindow::~WebWindow() = default;

WebWindow& WebWindow::instance() {
    static Immortal<Ref<WebWindow>> window([] { return make<WebWindow>(); });
    return **window;
}

void WebWindow::initialize() {
    _frame = Skins::backgroundBackScale9Textures.addTo(*this, QRectF(0, 0, _frameWidth, _frameHeight));
    _closeButton = add<Image>("common-close-btn-up");
}

// A given size is the page's, so the frame's borders are added to it. On a stage 960 wide where
// layoutScale() leaves 88 as it is, no width gives 872, while a page 950 wide would pass 960 with
// its borders and is cut to 960.
QSizeF WebWindow::targetFor(std::optional<double> width, std::optional<double> height) {
    const double w = width ? *width + layoutScale(PAGE_INSET.left() + PAGE_INSET.right())
                           : stageWidth() - layoutScale(STAGE_MARGIN);
    const double h = height ? *height + layoutScale(PAGE_INSET.top() + PAGE_INSET.bottom())
                            : stageHeight() - layoutScale(STAGE_MARGIN);
    return {std::min(w, stageWidth()), std::min(h, stageHeight())};
}

QRectF WebWindow::pageArea() const {
    // The inset is taken off the unscaled frame, and then offset and size are scaled together.
    // scaleX() serves both axes because the window is scaled evenly.
    const QRectF inner = QRectF(0, 0, _frameWidth, _frameHeight) - layoutScale(PAGE_INSET);
    return {position() + inner.topLeft() * scaleX(), inner.size() * scaleX()};
}

void WebWindow::openAndGo(const QString& url, bool withProxy, std::optional<double> width,
                          std::optional<double> height, const QStringList& autoCloseUrlArr,
                          const LocationCallback& locationChangeCallback, bool isLoadRad) {
    // Without a browser the window would open on nothing, and the player would not know why.
    if (!NativeWebView::canShowPages())
        return Utils::showTopTipById("COMMON.WEB_PAGE_UNAVAILABLE");
    _cover->cover();
    // The list is built anew at each opening, so one page's closing addresses do not carry over to
    // the next.
    _autoCloseUrls = QStringList(WebAddresses::CLOSE_WINDOW_URL) + autoCloseUrlArr;
    // An empty entry would be the beginning of any address, so none may reach closesAt().
    _autoCloseUrls.removeAll(QString());
    _locationCallback = locationChangeCallback;
    // A scale of exactly 1 means no zoom is under way. A window caught midway keeps its scale and
    // grows on from there.
    if (scaleX() == 1)
        setScale(ZOOM_START);
    // The view lives through a change of page but not through a close, so its signals are
    // connected once for each view.
    if (!_view) {
        _view = std::make_unique<NativeWebView>();
        _view->failed.add({this, &WebWindow::onError});
        // Both signals reach the same handler, so the location callback can see one navigation
        // twice.
        _view->locationChanging.add({this, &WebWindow::onLocationChange});
        _view->locationChanged.add({this, &WebWindow::onLocationChange});
    }
    // Read before the pop-up is added, because the length of the zoom below still depends on it.
    const bool wasOpen = isOpen();
    if (!wasOpen)
        popUpManager().addPopUp(refTo(this), {.centered = false});
    // The arguments are captured by value, since the tween calls this after openAndGo() has
    // returned.
    const Callback<> load{this,
                          [this, url, withProxy, isLoadRad] { loadURLInternal(url, withProxy, isLoadRad); }};
    zoomTo(targetFor(width, height), wasOpen ? REAIM_ZOOM : FIRST_ZOOM, load);
}

void WebWindow::zoomTo(QSizeF target, Duration duration, const Callback<>& load) {
    // Two zooms would write the same fields, and the earlier one could still load its older page
    // over the newer.
    killTweensOf(this);
    tween(this, duration)
        .scale(1)
        .field(_frameWidth, target.width())
        .field(_frameHeight, target.height())
        .alpha(1)
        .ease(Ease::CubicInOut)
        .onStart({this, &WebWindow::onAnimateUpdate})
        .onUpdate({this, &WebWindow::onAnimateUpdate})
        .then(load);
}

// The page follows the frame as it grows, and hides while it has no room or the window is fading.
void WebWindow::onAnimateUpdate() {
    // The window grows from its top left corner, so each step has to centre it again: a frame 872
    // wide at scale 0.5 covers 436 of a 960 stage and starts at 262.
    setPosition(layoutCenter(0, stageWidth(), _frameWidth * scaleX()),
                layoutCenter(0, stageHeight(), _frameHeight * scaleY()));
    const QRectF page = pageArea();
    const bool shows = page.width() >= 0 && page.height() >= 0 && alpha() >= 1;
    if (_view) {
        _view->setVisible(shows);
        if (shows)
            _view->setViewPort(page);
    }
    // The frame exists only after initialize(), and the button is made with it, so one check
    // serves both.
    if (_frame) {
        _frame->setSize(_frameWidth, _frameHeight);
        // Puts the button's middle on the frame's top right corner.
        _closeButton->setPosition(_frameWidth - _closeButton->width() / 2, -_closeButton->height() / 2);
    }
}

// Keeps the finished request, random parameter included, so that a reload sends exactly the same
// again. _lastLoadType records whether _lastLoad belongs to loadString() or to loadURL().
void WebWindow::loadURLInternal(const QString& url, bool withProxy, bool isLoadRad) {
    const QString address = WebAddresses::withRandomParameter(url, isLoadRad);
    if (withProxy) {
        _lastLoadType = FORM_PAGE;
        _lastLoad = getProxyUrl(address, httpService().getDefaultParams());
        _view->loadString(_lastLoad);
    } else {
        _lastLoadType = ADDRESS;
        _lastLoad = address;
        _view->loadURL(_lastLoad);
    }
    _view->setViewPort(pageArea());
    _view->setVisible(true);
}

bool WebWindow::closesAt(const QString& address) const {
    return std::ranges::any_of(
        _autoCloseUrls, [&](const QString& prefix) { return WebAddresses::startsWith(address, prefix); });
}

// The caller's callback comes first and so sees closing and reloading addresses too.
void WebWindow::onLocationChange(const LocationChange& change) {
    _locationCallback(*this, change);
    if (closesAt(change.location())) {
        // Turned back first, because close() destroys the view that reported the change.
        change.cancel();
        return close();
    }
    // The type is also 0 when the callback has just closed the window, and then there is no view
    // left to load into.
    if (_lastLoadType == 0 || !WebAddresses::startsWith(change.location(), WebAddresses::RELOAD_LAST_URL))
        return;
    change.cancel();
    if (_lastLoadType == FORM_PAGE)
        _view->loadString(_lastLoad);
    else
        _view->loadURL(_lastLoad);
}

// A closing address that could not be reached still closes the window; any other page that could not be
// reached, such as a payment page's answer with the servers gone, says so.
void WebWindow::onError(const QString& text) {
    static const QRegularExpression ADDRESS_START("[A-Za-z0-9]+://");
    const auto found = ADDRESS_START.match(text);
    const QString address = found.hasMatch() ? text.mid(found.capturedStart()) : QString();
    if (!address.isEmpty())
        _locationCallback(*this, LocationChange(address));
    if (!address.isEmpty() && closesAt(address))
        return close();
    // A navigation to one of the game's own addresses is turned back on purpose.
    if (!WebAddresses::startsWith(address, WebAddresses::RELOAD_LAST_URL))
        Utils::showTopTipById("COMMON.BAD_NETWORK");
}

void WebWindow::close(bool withClick) {
    if (withClick)
        SoundManager::playButtonClickSound();
    // A zoom cut short must not go on to its load: loadURLInternal() uses _view unchecked, and the
    // next step destroys it.
    killTweensOf(this);
    disposeNativeView();
    popUpManager().removePopUp(refTo(this));
}

// One closing can come here twice, from close() and from the removal signal, so each step has to
// bear repeating.
void WebWindow::disposeNativeView() {
    _cover->uncover();
    _view.reset();
    _lastLoad.clear();
    _lastLoadType = 0;
}

} // namespace cardora

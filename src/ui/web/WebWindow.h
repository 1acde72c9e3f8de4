#pragma once

#include "platform/core/Callback.h"
#include "platform/widgets/PopUp.h"

#include <QStringList>

#include <memory>

namespace cardora {

class LocationChange;
class NativeWebView;
class NineSliceImage;
class TapCover;

/// A framed window for one web page, such as a payment page. It zooms in from the middle of the stage, can
/// post the player's request fields to the page, and closes when the page goes to one of its closing
/// addresses. A tap beside the page closes it.
class WebWindow : public PopUp {
public:
    /// Sees each navigation, and may cancel it.
    using LocationCallback = Callback<WebWindow&, const LocationChange&>;

    WebWindow();
    ~WebWindow() override;

    static WebWindow& instance();

    /// Opens the window, or turns the open one to a new page. With `withProxy` the HTTP service's default
    /// fields and the address's query are posted to it. Sizes are those of the page, in screen pixels; none
    /// asks for the stage less a margin. Each of `autoCloseUrlArr` is the start of an address that closes it.
    void openAndGo(const QString& url, bool withProxy = true, std::optional<double> width = {},
                   std::optional<double> height = {}, const QStringList& autoCloseUrlArr = {},
                   const LocationCallback& locationChangeCallback = {}, bool isLoadRad = true);

    /// With `withClick`, the button click sounds first.
    void close(bool withClick = false);

    void dismiss() override { close(); }

    /// Where the page shows on the stage.
    [[nodiscard]] QRectF pageArea() const;

protected:
    void initialize() override;

private:
    [[nodiscard]] static QSizeF targetFor(std::optional<double> width, std::optional<double> height);
    void zoomTo(QSizeF target, Duration duration, const Callback<>& load);
    void onAnimateUpdate();
    void loadURLInternal(const QString& url, bool withProxy, bool isLoadRad);
    void onLocationChange(const LocationChange& change);
    void onError(const QString& text);
    [[nodiscard]] bool closesAt(const QString& address) const;
    void disposeNativeView();

    std::unique_ptr<NativeWebView> _view;
    Ref<NineSliceImage> _frame;
    Ref<DisplayObject> _closeButton;
    Ref<TapCover> _cover;
    /// The frame's size in screen pixels, before the window's scale.
    double _frameWidth;
    double _frameHeight;
    QStringList _autoCloseUrls;
    LocationCallback _locationCallback;
    QString _lastLoad;
    /// 0 before anything is loaded, 1 for a form page, 2 for an address.
    int _lastLoadType = 0;
};

} // namespace cardora

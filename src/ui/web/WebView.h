#pragma once

#include "platform/widgets/PopUp.h"

#include <memory>

namespace cardora {

class Juhua;
class LocationChange;
class NativeWebView;
class TapCover;
class Value;

/// The in-game browser for the server's activity pages. A page talks back through `callAS(code, data)`:
/// each code that the game knows closes the view and opens a feature. A tap beside the page closes it too.
class WebView : public PopUp {
public:
    WebView();
    ~WebView() override;

    static WebView& instance();

    /// Opens the view, or reuses the open one with its place, and loads the address. Sizes are in screen
    /// pixels; 0 asks for 90 % of the stage. `isLoadRad` adds a random parameter against caches.
    void openAndGo(const QString& url, double width = 0, double height = 0, bool full = false,
                   bool isLoadRad = true);

    /// With `withClick`, the button click sounds first.
    void close(bool withClick = false);

    void dismiss() override { close(); }

    /// The page's place on the stage while a page is open.
    [[nodiscard]] QRectF pageArea() const;

private:
    [[nodiscard]] static QRectF placeFor(double width, double height, bool full);
    void makeNativeView(const QRectF& area);
    void loadURLInternal(const QString& url, bool isLoadRad);
    void onLoadComplete();
    void onLocationChange(const LocationChange& change);
    void onError(const QString& text);
    void codeHandler(const Value& code, const Value& data);
    void disposeNativeView();

    std::unique_ptr<NativeWebView> _view;
    Ref<Juhua> _spinner;
    Ref<TapCover> _cover;
    QString _lastLoad;
    /// 0 before anything is loaded, 2 once an address is.
    int _lastLoadType = 0;
};

} // namespace cardora

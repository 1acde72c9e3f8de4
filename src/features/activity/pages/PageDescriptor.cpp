/*
 * Reads a page's address and view size from a parsed value and opens it in the web view.
 */
#include "features/activity/pages/PageDescriptor.h"

#include "framework/RuntimeInfo.h"
#include "platform/core/Value.h"
#include "ui/web/WebView.h"

namespace cardora {

namespace {

constexpr int BROWSER_TAGE = 1;

} // namespace

std::optional<PageDescriptor> PageDescriptor::from(const Value& descriptor) {
    if (!descriptor.isObject())
        return std::nullopt;
    PageDescriptor page{.url = descriptor["url"].toString(),
                        .width = descriptor["w"].toNumber(),
                        .height = descriptor["h"].toNumber(),
                        .full = descriptor["full"].isTruthy(),
                        .inBrowser = descriptor["tage"].number() == BROWSER_TAGE};
    // A share of the stage replaces both plain sizes.
    if (const auto scale = descriptor["viewScale"].number()) {
        page.width = runtimeInfo().stageWidth() * *scale;
        page.height = runtimeInfo().stageHeight() * *scale;
    }
    // Comes last because it works from the final width: on a stage 1000 wide, viewScale 0.8 gives
    // 800, and viewScale_h 0.5 then makes the height 400.
    if (const auto ratio = descriptor["viewScale_h"].number())
        page.height = page.width * *ratio;
    return page;
}

void PageDescriptor::openInWebView(const QString& suffix) const {
    WebView::instance().openAndGo(url + suffix, width, height, full);
}

} // namespace cardora

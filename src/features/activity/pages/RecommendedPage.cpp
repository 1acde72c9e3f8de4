#include "features/activity/pages/RecommendedPage.h"

#include "features/activity/pages/PageDescriptor.h"
#include "framework/model/UserData.h"
#include "platform/core/Value.h"
#include "platform/device/Device.h"

namespace cardora {

bool showRecommendAct(const QString& suffix) {
    const QString text = userField("recommendAct").toString();
    if (text.isEmpty())
        return false;
    // A recommendation that does not read as a page counts as none, so the centre opens instead.
    const auto page = PageDescriptor::from(Value::parse(text));
    if (!page)
        return false;
    if (page->inBrowser)
        device().openUrl(page->url);
    else
        page->openInWebView(suffix);
    return true;
}

} // namespace cardora

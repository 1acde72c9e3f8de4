#pragma once

#include "platform/core/Value.h"
#include "platform/web/WebEngine.h"

#include <QStringList>

namespace cardora {

/// A page of the tests' browser. It loads nothing: the test looks at what it was told and plays the page.
class RecordedPage : public WebPage {
public:
    explicit RecordedPage(WebPageClient& client);
    ~RecordedPage() override;

    /// Each address and each HTML text, in the order loaded.
    QStringList loads;
    QStringList bridgeFunctions;
    QStringList bridgedHosts;
    QRect area;
    bool visible = false;

    // What the page does. It may be gone when one of these returns.

    void finishLoading() { _client.onLoaded(); }
    void failToLoad(const QString& url) { _client.onFailed(url, "unreachable"); }

    /// Whether the navigation was allowed.
    bool navigateTo(const QString& url) { return _client.onLocationChanging(url); }
    void call(const QString& function, const Value::Array& arguments) {
        _client.onBridgeCall(function, Value::array(arguments).toJson());
    }

    void addBridgeFunction(const QString& name) override { bridgeFunctions.append(name); }
    void setBridgedHosts(const QStringList& hosts) override { bridgedHosts = hosts; }
    void loadUrl(const QString& url) override { loads.append(url); }
    void loadHtml(const QString& html) override { loads.append(html); }
    void setGeometry(const QRect& areaInHost) override { area = areaInHost; }
    void setVisible(bool isVisible) override { visible = isVisible; }

private:
    WebPageClient& _client;
};

/// The browser of every test but the real one's own.
class RecordedBrowser : public WebEngine {
public:
    /// The pages that exist, oldest first.
    std::vector<RecordedPage*> pages;

    /// As a browser whose sandbox cannot start.
    bool showsPages = true;
    [[nodiscard]] bool canShowPages() const override { return showsPages; }

    /// The newest page; throws when there is none.
    [[nodiscard]] RecordedPage& page() const { return *pages.at(pages.size() - 1); }

    std::unique_ptr<WebPage> createPage(WebPageClient& client, QWidget* host) override;
};

[[nodiscard]] RecordedBrowser& browser();

} // namespace cardora

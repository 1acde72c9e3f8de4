/*
 * Carries navigation and load events from a web engine page to its client, and calls from the
 * page's scripts the same way. An injected script writes each bridge call as a console message,
 * which is recognised by its mark, checked against the bridged hosts and split into function and
 * arguments. Functions and hosts may be set in either order, because either change rebuilds the
 * scripts from both lists. Once the client is detached, events are dropped and navigations
 * refused.
 */
#include "platform/web/plugin/BridgedPage.h"

#include "platform/web/WebEngine.h"

#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <algorithm>

namespace cardora {

namespace {

// `console.debug` is bound while the script runs, so a page that replaces it later does not cut
// the bridge. A call `save("a b", 1)` is sent as the mark, then `save ["a b",1]`.
constexpr auto BRIDGE_SCRIPT = R"(
    (send => {
        window['%1'] = (...values) => { send('%2 %1 ' + JSON.stringify(values)); };
    })(console.debug.bind(console));
)";

constexpr auto BRIDGE_NAME = "cardora bridge";
constexpr const char* WEB_SCHEMES[] = {"http", "https"};

/// The engine runs the script only on the pages that these lines include.
QString includedPages(const QStringList& hosts) {
    QString lines = "// ==UserScript==\n";
    for (const QString& host : hosts) {
        // Each host gives four lines: two schemes, each without a port and with any port.
        for (const char* scheme : WEB_SCHEMES)
            lines += QString("// @include %1://%2/*\n// @include %1://%2:*/*\n").arg(scheme, host);
    }
    return lines + "// ==/UserScript==\n";
}

// Addresses come from the servers; one that names a local file is not opened.
bool isShowable(const QUrl& url) {
    return QStringList{"http", "https", "data", "about", "blob"}.contains(url.scheme());
}

} // namespace

// The mark is 32 hexadecimal digits without a space, which keeps it a single field when a message
// is split at spaces.
BridgedPage::BridgedPage(QWebEngineProfile* profile, WebPageClient& client, QObject* parent)
    : QWebEnginePage(profile, parent), _client(&client), _mark(QUuid::createUuid().toString(QUuid::Id128)) {
    // Every scheme is put to acceptNavigationRequest, which lets none out to another program.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A page that navigates does not take the keyboard focus.
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    connect(this, &QWebEnginePage::loadingChanged, this, &BridgedPage::onLoading);
    connect(this, &QWebEnginePage::urlChanged, this, &BridgedPage::onUrlChanged);
    // A link that asks for a new window opens in this same page.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { request.openIn(this); });
}

void BridgedPage::addBridgeFunction(const QString& name) {
    _functions.append(name);
    injectBridge();
}

void BridgedPage::setBridgedHosts(const QStringList& hosts) {
    _hosts = hosts;
    injectBridge();
}

// Pages of other hosts get no function, and are not answered if they make one of their own.
void BridgedPage::injectBridge() {
    // All the scripts share one name, so this clears the earlier set and nothing is injected
    // twice.
    for (const QWebEngineScript& old : scripts().find(BRIDGE_NAME))
        scripts().remove(old);
    // A script header without include lines would match every page, so with no hosts nothing is
    // inserted.
    if (_hosts.isEmpty())
        return;
    for (const QString& name : std::as_const(_functions)) {
        QWebEngineScript script;
        script.setName(BRIDGE_NAME);
        script.setSourceCode(includedPages(_hosts) + QString(BRIDGE_SCRIPT).arg(name, _mark));
        // Creation comes before the page's own scripts run, and the main world is the one they
        // share, so they find the function on `window`.
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        scripts().insert(script);
    }
}

bool BridgedPage::isBridged(const QUrl& url) const {
    const bool isWebPage =
        std::ranges::any_of(WEB_SCHEMES, [&](const char* scheme) { return url.scheme() == scheme; });
    // The whole host name must match, so a subdomain needs an entry of its own; the port does not
    // count.
    return isWebPage && _hosts.contains(url.host(), Qt::CaseInsensitive);
}

// The client is asked before the scheme is checked, so it also hears of addresses that are then
// refused. Loads that the program starts count as typed and skip the question.
bool BridgedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!_client)
        return false;
    const bool pageBeganIt = isMainFrame && type != NavigationTypeTyped;
    if (pageBeganIt && !_client->onLocationChanging(url.toString(QUrl::FullyEncoded)))
        return false;
    return isShowable(url);
}

// Field 1 is the function and everything from field 2 on is the JSON, whose own spaces survive. A
// function name therefore must not contain a space.
void BridgedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&) {
    // The page that shows now is judged, not the one that the call may have been prepared by.
    if (_client && message.startsWith(_mark) && isBridged(url()))
        _client->onBridgeCall(message.section(' ', 1, 1), message.section(' ', 2));
}

// Starting or stopping a load is reported as neither success nor failure.
void BridgedPage::onLoading(const QWebEngineLoadingInfo& load) {
    if (!_client)
        return;
    if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        _client->onLoaded();
    else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        _client->onFailed(load.url().toString(QUrl::FullyEncoded), load.errorString());
}

// The prefix covers `https` too; `data`, `about` and `blob` addresses are not reported.
void BridgedPage::onUrlChanged(const QUrl& url) {
    if (_client && url.scheme().startsWith("http"))
        _client->onLocationChanged(url.toString(QUrl::FullyEncoded));
}

} // namespace cardora

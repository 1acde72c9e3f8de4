/*
 * Drives a browser view inside a real window against a small local HTTP server. Pages call back
 * into the program through a bridged function, and their navigations pass through a handler that
 * lets them go on, replaces them or destroys the view. Everything arrives asynchronously, so the
 * test runs events until the recorded calls, loads and failures show that a stage is done, and
 * each stage builds on the one before.
 */
#include "platform/web/NativeWebView.h"
#include "tests/support/EventLoop.h"
#include "tests/support/SteppedTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

namespace cardora {
namespace {

// The three calls cover an object, a string with accents and a missing second argument.
constexpr auto ACTIVITY_PAGE = R"(<html><body><script>
    callAS(2, {type: 'vip', stab: 3});
    callAS('25', 'Tết có quà');
    callAS(0);
</script></body></html>)";

// The form submits itself, so the navigation to the server is begun by the page and carries a
// body.
constexpr auto FORM_PAGE = "<form method='POST' action='%1'><input name='uid' "
                           "value='7'></form><script>document.forms[0].submit()</script>";
constexpr auto RELOADING_PAGE = "<html><script>location = 'cardora://reload?again'</script></html>";
constexpr auto CLOSING_PAGE = "<html><script>location = 'http://close.invalid/now'</script></html>";

/// One test, since starting the browser takes a while.
class RealWebView : public SteppedTest {
protected:
    RealWebView() {
        NativeWebView::use(nullptr);
        NativeWebView::setHost(&window);
        window.resize(640, 360);
        window.show();
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(*server.nextPendingConnection()); });

        view = std::make_unique<NativeWebView>();
        view->setViewPort({20, 10, 600, 340});
        view->setVisible(true);
        view->addCallback("callAS", {this, &RealWebView::onCall});
        view->setBridgedHosts({"127.0.0.1"});
        view->completed.add({this, [this] { ++loads; }});
        view->failed.add({this, [this](const QString& text) { failures.append(text); }});
        view->locationChanging.add({this, &RealWebView::onLocationChanging});
    }

    static void serve(QTcpSocket& client) {
        QObject::connect(&client, &QTcpSocket::readyRead, [&client] {
            // Peeking leaves the bytes in the buffer, so a request that comes in pieces is looked
            // at from its start each time, and is answered once the form's body has arrived at its
            // end.
            if (!client.peek(client.bytesAvailable()).endsWith("uid=7"))
                return;
            client.write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n");
            client.write(ACTIVITY_PAGE);
            // The reply gives no length, so closing the connection marks its end; the socket first
            // sends what is still waiting.
            client.disconnectFromHost();
        });
    }

    void onCall(const Value& code, const Value& data) {
        // A dash stands for data the page did not pass, which keeps it apart from an empty string.
        calls.append(code.toString() + ' ' + data.toString("-"));
    }

    void onLocationChanging(const LocationChange& change) {
        navigations.append(change.location());
        if (change.location().endsWith("/activity"))
            return;
        // Both ways on replace or destroy the view from inside its own event, which it has to
        // withstand: the first loads another page, whose navigation comes back here and takes the
        // second.
        change.cancel();
        if (change.location().startsWith("cardora:"))
            view->loadString(CLOSING_PAGE);
        else
            view.reset();
    }

    // Members are destroyed in reverse order, so the view goes before the window that hosts it.
    QWidget window;
    QTcpServer server;
    std::unique_ptr<NativeWebView> view;
    QStringList calls;
    QStringList navigations;
    QStringList failures;
    int loads = 0;
};

TEST_F(RealWebView, APageCallsTheBridgeAndItsNavigationsCanBeTakenOver) {
    const QString unreachable = "http://127.0.0.1:1/";
    view->loadURL(unreachable);
    runEventsUntil([this] { return !failures.isEmpty(); });
    EXPECT_TRUE(failures.first().endsWith(unreachable)) << failures.first().toStdString();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(window.childrenRect(), QRect(20, 10, 600, 340));

    const auto activity = QString("http://127.0.0.1:%1/activity").arg(server.serverPort());
    view->loadString(QString(FORM_PAGE).arg(activity));
    // The calls and the completed load may come in either order, so both are awaited.
    runEventsUntil([this] { return calls.size() == 3 && loads > 0; });
    EXPECT_EQ(calls, QStringList({R"(2 {"type":"vip","stab":3})", "25 Tết có quà", "0 -"}));

    view->loadString(RELOADING_PAGE);
    runEventsUntil([this] { return !view && window.children().isEmpty(); });
    // The addresses handed to loadURL and the pages handed to loadString are absent: only
    // navigations the pages began are listed.
    EXPECT_EQ(navigations, QStringList({activity, "cardora://reload?again", "http://close.invalid/now"}));
}

} // namespace
} // namespace cardora

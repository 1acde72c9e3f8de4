#include "domain/notices/WebPageRequest.h"
#include "framework/Layout.h"
#include "framework/service/IHttpService.h"
#include "platform/web/NativeWebView.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/EventLoop.h"
#include "ui/web/WebView.h"
#include "ui/web/WebWindow.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

namespace cardora {

namespace {

constexpr auto WHEEL_PAGE = "<html><body><h1>Vòng quay</h1><script>callAS(3);</script></body></html>";
constexpr auto PAID_PAGE = "<html><script>location = 'cardora://close-window?paid=1'</script></html>";
/// A page of a host that no server has, which a link led to: it calls the game, should it find the function,
/// and then goes back to the server's wheel, saying whether it found it.
constexpr auto FOREIGN_PAGE =
    "<html><body><script>const found = typeof callAS; if (found === 'function') callAS(3);"
    "location = 'http://127.0.0.1:%1/act/wheel?found=' + found;</script></body></html>";
constexpr auto FOREIGN_HOST = "127.0.0.2";

/// The game's web pages in the real browser, served from this process.
class RealWebPages : public UiJourney {
public:
    QWidget window;
    QTcpServer server;
    QStringList requests;

    void SetUp() override {
        UiJourney::SetUp();
        NativeWebView::use(nullptr);
        NativeWebView::setHost(&window);
        window.resize(int(stageWidth()), int(stageHeight()));
        window.show();
        // Every address of the loopback, so that another host name reaches it too.
        server.listen(QHostAddress::AnyIPv4);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(*server.nextPendingConnection()); });
    }

    void TearDown() override {
        NativeWebView::setHost(nullptr);
        UiJourney::TearDown();
    }

    [[nodiscard]] QString address(const QString& path, const QString& host = "127.0.0.1") const {
        return QString("http://%1:%2/%3").arg(host).arg(server.serverPort()).arg(path);
    }

private:
    // Answers once the whole request is in: a form's fields come after its head.
    void serve(QTcpSocket& client) {
        QObject::connect(&client, &QTcpSocket::readyRead, [this, &client] {
            const QByteArray request = client.peek(client.bytesAvailable());
            const bool isPost = request.startsWith("POST");
            if (isPost && !request.contains("___rad="))
                return;
            requests += QString::fromUtf8(request);
            client.write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n");
            if (isPost)
                client.write(PAID_PAGE);
            else if (request.startsWith("GET /foreign"))
                client.write(QString(FOREIGN_PAGE).arg(server.serverPort()).toUtf8());
            else
                client.write(WHEEL_PAGE);
            client.disconnectFromHost();
        });
    }
};

TEST_F(RealWebPages, APageCallsTheGameAndTheViewClosesWithTheEventOfItsCode) {
    bool wheelOpened = false;
    context().addEventListener(UIEventNames::SHOW_ACT_WHEEL, {this, [&] { wheelOpened = true; }});
    context().dispatchEventWith(UIEventNames::SHOW_WEB_PAGE, {.url = address("act/wheel")});
    EXPECT_TRUE(WebView::instance().isOpen());
    runEventsUntil([&] { return wheelOpened; });
    EXPECT_FALSE(WebView::instance().isOpen());
    EXPECT_TRUE(requests.value(0).startsWith("GET /act/wheel?___rad=0.")) << requests.value(0).toStdString();
}

// Had the other host's call been answered, the view would have closed on it, before the wheel's page came.
TEST_F(RealWebPages, APageOfAnotherHostIsNotAnswered) {
    bool wheelOpened = false;
    context().addEventListener(UIEventNames::SHOW_ACT_WHEEL, {this, [&] { wheelOpened = true; }});
    context().dispatchEventWith(UIEventNames::SHOW_WEB_PAGE, {.url = address("foreign", FOREIGN_HOST)});
    runEventsUntil([&] { return wheelOpened; });
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].startsWith("GET /foreign")) << requests[0].toStdString();
    EXPECT_TRUE(requests[1].startsWith("GET /act/wheel?found=undefined ")) << requests[1].toStdString();
}

TEST_F(RealWebPages, TheWindowPostsItsFormAndClosesOnTheCloseAddress) {
    httpService().addDefaultParams("uid", "7");
    WebWindow::instance().openAndGo(address("pay/card.php?item=5"));
    advance(0.7s);
    runEventsUntil([] { return !WebWindow::instance().isOpen(); });
    ASSERT_EQ(requests.size(), 1);
    const QString post = requests[0];
    EXPECT_TRUE(post.startsWith("POST /pay/card.php ")) << post.toStdString();
    for (const char* field : {"uid=7", "item=5"})
        EXPECT_TRUE(post.contains(field)) << field;
}

} // namespace

} // namespace cardora

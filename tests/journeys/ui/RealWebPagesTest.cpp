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
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(*server.nextPendingConnection()); });
    }

    void TearDown() override {
        NativeWebView::setHost(nullptr);
        UiJourney::TearDown();
    }

    [[nodiscard]] QString address(const QString& path) const {
        return QString("http://127.0.0.1:%1/%2").arg(server.serverPort()).arg(path);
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
            client.write(isPost ? PAID_PAGE : WHEEL_PAGE);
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

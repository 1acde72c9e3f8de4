/*
 * Sends requests through the HTTP service and the retrying request to a test server and checks
 * what is sent, which handlers run and when. The fixture turns replies, errors, time-outs and
 * server stops into words in one list, so a single string shows both the outcome and its order. A
 * test first sets the server's behaviour, then sends, then lets time pass with heardWithin, which
 * also empties the list. The server's journal tells what really went out.
 */
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/service/ServiceLocator.h"
#include "framework/service/http/RetryingRequest.h"
#include "platform/core/Faults.h"
#include "platform/core/TimerQueue.h"
#include "tests/support/ServedTest.h"

namespace cardora {
namespace {

const IHttpService::Params LIST{{"mod", "friend"}, {"act", "list"}};

class Http : public ServedTest {
public:
    Http() {
        ServiceLocator::initialize();
        // Without this key a plain request to the main servers is not sent at all, so the fixture
        // provides one and a test that wants none clears it.
        httpService().addDefaultParams("mtkey", "k");
        context().addEventListener(FrameworkEventTypes::SERVER_STOP, {this, [this](const QString& message) {
                                                                          heard.append("stop " + message);
                                                                      }});
    }

    void onReply(const QString& reply) { heard.append(reply); }
    // A failure converts to true when it has a cause, such as a refused connection; time-outs and
    // cancelled requests come without one.
    void onError(const HttpFailure& failure) { heard.append(failure ? "error" : "error without cause"); }
    void onTimeout() { heard.append("timeout"); }

    void post(const QString& requestId = {}) {
        httpService().POST(LIST, {this, &Http::onReply}, {this, &Http::onError}, {this, &Http::onTimeout},
                           requestId);
    }

    QString heardWithin(Duration time) {
        advance(time);
        return std::exchange(heard, {}).join(", ");
    }

    QStringList heard;
};

TEST_F(Http, SendsTheDefaultsUnderTheCallsOwnParameters) {
    server.on("*").reply("ok");
    httpService().addDefaultParams("uid", "7");
    httpService().addDefaultParams("act", "default");
    post();
    httpService().GET({{"mod", "m"}});
    httpService().GET_URL_WITHOUT_DEFAULT_PARAMS(server.site().address("gifts.xml?v=2"));

    // A parameter of the call replaces the default of the same name but stays in the default's
    // place: act comes before mod here, though LIST has them the other way round.
    EXPECT_EQ(server.journal().last("friend/list").request().body, "mtkey=k&uid=7&act=list&mod=friend");
    EXPECT_TRUE(
        server.journal().last("m/default").request().url.endsWith("api.php?mtkey=k&uid=7&act=default&mod=m"));
    EXPECT_TRUE(server.journal().last("gifts.xml").request().url.endsWith("gifts.xml?v=2"));
    // A request counts as active until time has passed for its reply, even when nobody listens for
    // it.
    EXPECT_EQ(httpService().activeRequestNum(), 3);
    EXPECT_EQ(heardWithin(100ms), "ok");
    EXPECT_EQ(httpService().activeRequestNum(), 0);
}

// Between two logins the main servers are asked nothing that goes without keys, and nothing of it is heard;
// a request with keys of its own goes, and so does one to another address.
TEST_F(Http, AsksTheMainServersOnlyWithALoginsKeys) {
    server.on("*").reply("ok");
    httpService().clearDefaultParams();
    post();
    httpService().GET({{"mod", "m"}}, {this, &Http::onReply}, {this, &Http::onError});
    // A request held back is not counted as active and calls no handler, not even the one for
    // errors.
    EXPECT_EQ(httpService().activeRequestNum(), 0);
    EXPECT_EQ(heardWithin(30s), "");
    EXPECT_EQ(server.journal().count("friend/list") + server.journal().count("m/default"), 0);

    httpService().POST({{"mod", "mobile"}, {"act", "token"}, {"mtkey", "past"}}, {this, &Http::onReply});
    httpService().POST_URL(server.site().address(devserver::Site::MAIN_CGI), LIST, {this, &Http::onReply});
    httpService().GET_URL_WITHOUT_DEFAULT_PARAMS(server.site().address("gifts.xml"), {this, &Http::onReply});
    EXPECT_EQ(heardWithin(100ms), "ok, ok, ok");

    httpService().addDefaultParams("mtkey", "next");
    post();
    EXPECT_EQ(heardWithin(100ms), "ok");
    EXPECT_EQ(server.journal().last("friend/list").request().body, "mtkey=next&mod=friend&act=list");
}

TEST_F(Http, ASilentServerGivesOneTimeOutAndItsLateReplyChangesNothing) {
    // The late reply carries the uid that would raise a server stop, so silence after the time-out
    // shows that it is dropped whole.
    server.on("friend/list").reply(R"({"uid":-100})").delay(21s);
    post();
    EXPECT_EQ(heardWithin(19900ms), "");
    // 19.9 s pass quietly and 20.1 s do not, which puts the limit at about 20 s.
    EXPECT_EQ(heardWithin(200ms), "timeout");
    EXPECT_EQ(heardWithin(30s), "");

    httpService().POST(LIST, {this, &Http::onReply}, {this, &Http::onError});
    // Without a handler for time-outs, the one for errors is told instead.
    EXPECT_EQ(heardWithin(30s), "error without cause");

    server.on("friend/list").refuse();
    post();
    EXPECT_EQ(heardWithin(30s), "error");
    EXPECT_EQ(httpService().activeRequestNum(), 0);
}

TEST_F(Http, RaisesTheServerStopAfterTheReply) {
    // The stop needs uid -100, as a number or a string, at the top level of a JSON object. The
    // same value under ret, inside an array, alone or in XML does not raise it. Without msg the
    // stop has an empty text.
    const std::pair<QString, QString> cases[] = {{R"({"uid":-100,"msg":"Bảo trì"})", ", stop Bảo trì"},
                                                 {R"({"uid":"-100"})", ", stop "},
                                                 {R"({"uid":-1,"ret":-100})", ""},
                                                 {R"([{"uid":-100}])", ""},
                                                 {"-100", ""},
                                                 {R"(<a b="uid">-100</a>)", ""}};
    for (const auto& [reply, stop] : cases) {
        server.on("friend/list").reply(reply);
        post();
        EXPECT_EQ(heardWithin(100ms), reply + stop);
    }

    server.on("friend/list").reply(R"({"uid":-100,"msg":"x"})");
    httpService().POST(LIST);
    // With no reply handler there is no stop either.
    EXPECT_EQ(heardWithin(100ms), "");

    Faults::setHandler([](const QString&) {});
    httpService().POST(LIST, [] { throw std::runtime_error("a handler failed"); });
    // A handler that throws does not keep the stop from being raised.
    EXPECT_EQ(heardWithin(100ms), "stop x");
}

TEST_F(Http, CancelsAlsoAReplyThatWaitsForItsTask) {
    server.on("friend/list").reply("ok");
    post("a");
    post("a");
    post();
    // Fires the due timers without running a frame, so the cancelling below happens before any
    // reply is heard.
    TimerQueue::realTime().fireDue();
    httpService().cancelRequest("unknown");
    httpService().cancelRequest("");
    httpService().cancelRequest("a", true);
    // One call cancels one request: of the two named a, one fails and the other is answered. The
    // unknown and the empty id cancel nothing, so the request without an id is answered too.
    EXPECT_EQ(heardWithin(100ms), "error without cause, ok, ok");

    post();
    post();
    httpService().cancelAllRequest();
    EXPECT_EQ(httpService().activeRequestNum(), 0);
    // Unlike the call with true above, cancelling without it tells no handler.
    EXPECT_EQ(heardWithin(30s), "");
}

TEST_F(Http, AHandlerMayCancelEverythingAndAnOwnerMayGo) {
    server.on("friend/list").reply("ok");
    auto owner = std::make_unique<Owner>();
    httpService().POST(LIST, {owner.get(), [this] { heard.append("after its owner"); }});
    // The time-out handler stands in the place for errors. It stays silent, so the request whose
    // reply is being handled is not cancelled by its own handler; the one behind it is.
    httpService().POST(LIST, [] { httpService().cancelAllRequest(true); }, {this, &Http::onTimeout});
    post();
    owner.reset();
    EXPECT_EQ(heardWithin(30s), "error without cause");
}

TEST_F(Http, RetriesBadRepliesAndFailuresWhileTheBudgetLasts) {
    RetryingRequest request(3);
    // A bad reply is retried by the handler's own call, whereas failures are retried without any
    // handler here. The cast to void gives both branches of the choice the same type.
    const RetryingRequest::Handlers handlers{
        .reply = {this,
                  [&](const QString& reply) { reply == "bad" ? void(request.retry()) : onReply(reply); }},
        .givenUp = {this, [this] { heard.append("given up"); }}};
    server.on("friend/list").refuse().once();
    server.on("friend/list").silence().once();
    server.on("friend/list").reply("good").once();
    server.on("friend/list").reply("bad");

    request.post(LIST, handlers);
    // The refused, the silent and the good request make three, with two of the three retries
    // spent. The silent one alone takes about 20 s, hence the 21 s.
    EXPECT_EQ(heardWithin(21s), "good");
    request.postWithoutRefill(LIST, handlers);
    EXPECT_EQ(heardWithin(1s), "given up");
    // One retry was left, so two bad replies use up the budget.
    EXPECT_EQ(server.journal().count("friend/list"), 3 + 2);
    request.post(LIST, handlers);
    EXPECT_EQ(heardWithin(1s), "given up");
    // A refilled budget allows the first request and three retries, four in all.
    EXPECT_EQ(server.journal().count("friend/list"), 5 + 4);

    server.on("friend/list").refuse();
    request.post(LIST, {.error = &RetryingRequest::drop});
    advance(1s);
    request.post(LIST, handlers);
    request.cancel();
    EXPECT_EQ(heardWithin(1s), "");
    // One request each: drop as the error handler prevents a retry after the refusal, and cancel
    // does the same for the second while it is still under way.
    EXPECT_EQ(server.journal().count("friend/list"), 9 + 2);
}

} // namespace
} // namespace cardora

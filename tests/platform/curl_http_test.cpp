/*
 * Runs CurlHttp against a local server that lives in the same thread. A test fills `answers`,
 * fetch() sends a request and turns the event loop, and serve() records each whole request and
 * replies with the next answer, or with a plain 200 when none is left. The tests then compare the
 * result with what the server recorded, which shows whether a request was sent at all, sent twice
 * or redirected.
 */
#include "platform/system/curl_http.h"
#include "platform/system/system_clock.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <gmock/gmock.h>

namespace tozaro {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int patience_ms = 60'000;
// serve() compares an answer with this value and closes the connection without writing.
const QByteArray hang_up;
// Begins a status line and stops there, so the client is left waiting for the rest.
const QByteArray say_nothing = "HTTP/1.1 ";
const HttpResult transport_failure = Failure::transport;

// The connection stays open after a reply, so the length is what tells the client where the body
// ends. Each line in `headers` must bring its own line break.
QByteArray reply(int status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A request may arrive in pieces. It is whole once the headers, the 4 bytes of the blank line and
// the stated length are there: headers of 100 bytes and a body of 18 need 122. A GET states no
// length, which counts as 0.
bool isWhole(const QByteArray& request) {
    const qsizetype gap = request.indexOf("\r\n\r\n");
    const auto length = QRegularExpression("Content-Length: (\\d+)").match(request).captured(1);
    return gap >= 0 && request.size() >= gap + 4 + length.toInt();
}

/// The server shares the event loop with the client, so a client that blocked would get no answer.
class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() { listen(server); }

    // Kept out of the constructor because ASSERT_TRUE returns, which a constructor does not allow.
    // No port is named, so the system picks a free one and host() asks the server for it.
    void listen(QTcpServer& listener) {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, &listener] {
            QTcpSocket* const socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    /// Connections are kept open, which tempts a client to use them again.
    void serve(QTcpSocket& socket) {
        // Peeking leaves an incomplete request in the socket, to be looked at again when more
        // arrives.
        if (!isWhole(socket.peek(socket.bytesAvailable())))
            return;
        requests.push_back(socket.readAll().toStdString());
        const QByteArray answer = answers.isEmpty() ? reply(200, "fine") : answers.takeFirst();
        if (answer == hang_up)
            socket.close();
        else
            socket.write(answer);
    }

    [[nodiscard]] QString host() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }
    [[nodiscard]] HttpRequest get() const { return {"http://" + host() + "/info.xml?7"}; }
    [[nodiscard]] HttpRequest post(std::vector<HttpHeader> headers = {}) const {
        return {"http://" + host() + "/buy", std::move(headers), "stake=5&name=a%20b"};
    }

    std::optional<HttpResult> fetch(const HttpRequest& request) {
        std::optional<HttpResult> result;
        // The handle is held until the result is in, because dropping it would silence the
        // callback. If the wait runs out, the empty result equals no expected one.
        const Handle pending = http->send(request, [&](const HttpResult& got) { result = got; });
        EXPECT_FALSE(result) << "called back from inside send()";
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, patience_ms));
        return result;
    }

    QByteArrayList answers;
    std::vector<std::string> requests;
    QTcpServer server;
    SystemClock clock;
    Scheduler scheduler{clock};
    // Declared after the scheduler it uses, so it is destroyed first. It is optional so that a
    // test can replace or end the client.
    std::optional<CurlHttp> http{scheduler};
};

TEST_F(CurlHttpTest, SendsFormsHeadersAndQueries) {
    EXPECT_EQ(fetch(post({{"X-Room", "Bearer key"}})), HttpResult("fine"));
    EXPECT_EQ(fetch(get()), HttpResult("fine"));
    EXPECT_THAT(requests,
                testing::ElementsAre(
                    AllOf(StartsWith("POST /buy "), HasSubstr("\r\nX-Room: Bearer key\r\n"),
                          HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"),
                          EndsWith("\r\n\r\nstake=5&name=a%20b")),
                    StartsWith("GET /info.xml?7 ")));
}

TEST_F(CurlHttpTest, ADroppedPostIsNotSentAgain) {
    // The second reply leaves its connection open, so the third post may meet a hang-up on a
    // connection used before, where an HTTP client may be tempted to retry. Three requests for
    // three posts show that it does not.
    answers = {hang_up, reply(200, "sold"), hang_up};
    EXPECT_EQ(fetch(post()), transport_failure);
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_EQ(fetch(post()), HttpResult("sold"));
    EXPECT_EQ(fetch(post()), transport_failure);
    EXPECT_EQ(requests.size(), 3U);
}

TEST_F(CurlHttpTest, OnlyAWholeSuccessOfBearableSizeIsAReply) {
    // Exactly 8 MiB is accepted and one byte more is a failure.
    const QByteArray largest(qsizetype{8} * 1024 * 1024, 'x');
    const std::vector<std::pair<QByteArray, HttpResult>> cases = {
        {reply(200, ""), QByteArray()},
        {reply(299, "odd"), QByteArray("odd")},
        {reply(300, "choose"), Failure::transport},
        {reply(401, "{}"), Failure::transport},
        {reply(500, "{}"), Failure::transport},
        {"not http\r\n\r\n", Failure::transport},
        {reply(200, largest), largest},
        {reply(200, largest + 'x'), Failure::transport},
    };
    for (const auto& [answer, expected] : cases) {
        answers = {answer};
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
        EXPECT_TRUE(fetch(post()) == expected) << answer.left(50).toStdString();
    }
    EXPECT_EQ(requests.size(), cases.size());
}

TEST_F(CurlHttpTest, OnlyAGetFollowsARedirect) {
    for (const int status : {302, 307}) {
        // Had the post been redirected, the server would have answered "fine" and recorded further
        // requests.
        answers = {reply(status, "moved", "Location: /elsewhere\r\n")};
        EXPECT_EQ(fetch(post()), transport_failure);
    }
    EXPECT_EQ(requests.size(), 2U);

    answers = {reply(302, "moved", "Location: /elsewhere\r\n")};
    EXPECT_EQ(fetch(get()), HttpResult("fine"));
    EXPECT_THAT(requests.back(), StartsWith("GET /elsewhere "));

    answers = {reply(302, "moved", "Location: file:///etc/passwd\r\n")};
    EXPECT_EQ(fetch(get()), transport_failure);
}

TEST_F(CurlHttpTest, ASilentOrAbsentServerIsATransportFailure) {
    http.emplace(scheduler, 200ms);
    answers = {say_nothing};
    // Built while the server still listens, because a closed server reports port 0.
    const HttpRequest request = post();
    EXPECT_EQ(fetch(request), transport_failure);
    server.close();
    EXPECT_EQ(fetch(request), transport_failure);
}

TEST_F(CurlHttpTest, UnsafeRequestsFailUnsent) {
    // An address needs its scheme, here http or https, and a header may hold no line break in its
    // name or value, since that would begin another header.
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {""},
             {host()},
             {"file:///etc/passwd"},
             {"gopher://" + host() + "/_GET%20/%0D%0A"},
             post({{"X-Room", "key\r\nX-Evil: 1"}}),
             post({{"X-Room", "key\rX-Evil: 1"}}),
             post({{"X-Evil: 1\nX-Room", "key"}}),
         })
        EXPECT_EQ(fetch(request), transport_failure) << request.address.toStdString();
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(CurlHttpTest, ASelfSignedCertificateIsASecurityFailure) {
    QProcess openssl;
    // The certificate names the right address, so what is wrong with it is that no known authority
    // signed it, not a mismatch of names.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=test "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished(patience_ms));
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    listen(impostor);

    EXPECT_EQ(fetch({QString("https://127.0.0.1:%1/").arg(impostor.serverPort()), {}, "a=1"}),
              HttpResult(Failure::security));
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(CurlHttpTest, ARequestGoesOutThoughNobodyListensAndTheProgramEnds) {
    // Resetting the handle at once gives up the callback but not the request.
    http->send(post(), [](const HttpResult&) { ADD_FAILURE() << "still listening"; }).reset();
    // The server can read only while the event loop runs, so the count below means that ending the
    // client kept the loop going until the request was out.
    http.reset();
    EXPECT_EQ(requests.size(), 1U);
}

TEST_F(CurlHttpTest, ACallbackMayReplaceItsOwnRequest) {
    answers = {reply(200, "first"), reply(200, "second")};
    std::vector<HttpResult> results;
    Handle pending;
    pending = http->send(post(), [&](const HttpResult& first) {
        // The assignment drops the handle of the request whose callback is running. The callback
        // and `first` must survive that, as `first` is used on the next line.
        pending = http->send(post(), [&](const HttpResult& second) { results.push_back(second); });
        results.push_back(first);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }, patience_ms));
    EXPECT_THAT(results, testing::ElementsAre(HttpResult("first"), HttpResult("second")));
}

} // namespace
} // namespace tozaro

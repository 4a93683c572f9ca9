#include "casino_fixture.h"

#include <QProcess>

#include <httplib.h>

namespace practice {
namespace {

/// The real program, on a free port.
class PracticeProgram : public testing::Test {
protected:
    void SetUp() override {
        server.start(PRACTICE_SERVER, {"--port", "0", "--password", password});
        while (greeting.count('\n') < 2 && server.waitForReadyRead())
            greeting += server.readAll();
        port = greeting.section('\n', 0, 0).section(':', -1);
        ASSERT_GT(port.toInt(), 0) << qPrintable(greeting);
    }

    void TearDown() override {
        server.terminate();
        ASSERT_TRUE(server.waitForFinished());
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.exitCode(), 0);
    }

    const QString password = "a b+&%41";
    QProcess server;
    QString greeting;
    QString port;
};

TEST_F(PracticeProgram, ReadsEncodedFormsOfAnyTicketsSize) {
    EXPECT_FALSE(greeting.contains(password));
    httplib::Client client("127.0.0.1", port.toInt());
    const auto post = [&](const char* path, const std::string& form) -> QJsonValue {
        const httplib::Result result = client.Post(path, form, "application/x-www-form-urlencoded");
        return QJsonDocument::fromJson(result ? result->body.c_str() : "").object();
    };
    const httplib::Result configuration = client.Get("/tz_client/update/info.xml");
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(QString::fromStdString(configuration->body).contains(port + "/api/room_login"));

    const QJsonValue login = post("/api/room_login", "player=demo&password=a+b%2B%26%2541");
    client.set_bearer_token_auth(login["data"]["entry_key"].toString().toStdString());
    const std::string long_form = "padding=" + std::string(20000, 'x') + "&game_code=G-4";
    EXPECT_EQ(post("/api/game_start", long_form)["balance"], 10000);
}

TEST_F(PracticeProgram, SaysInOneLineWhyItCannotStart) {
    for (const QStringList& arguments : {QStringList{"--port", port},
                                         {"--period", "0"},
                                         {"--balance", "lots"},
                                         {"--seed", "1.5"}}) {
        QProcess second;
        second.start(PRACTICE_SERVER, arguments);
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 1);
        const QString complaint = second.readAllStandardError();
        EXPECT_EQ(complaint.count('\n'), 1);
        EXPECT_TRUE(complaint.contains(arguments[0].mid(2))) << qPrintable(complaint);
    }
}

} // namespace
} // namespace practice

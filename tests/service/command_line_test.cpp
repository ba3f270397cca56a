/*
 * Checks how the service binary starts, both run directly with bad arguments and through
 * StandInService. Usage errors exit with 2, failures over files, ports or directories exit with 1,
 * and each is reported as one prefixed line on standard error. Later tests start a service on the
 * same data directory several times to follow the local account's password across runs, and check
 * the request body limit.
 */
#include "service_client.h"
#include "stand_in_service.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {
struct Exit {
    int code = -1;
    QByteArray standardError;
};

// Waits up to ten seconds; a process still running is killed and recorded as a test failure, and
// the exit code and standard error are returned either way.
Exit runService(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ZENTRIK_SERVICE_BINARY), args);
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zentrik-service kept running with " << args.join(' ').toStdString();
    }
    return {process.exitCode(), process.readAllStandardError()};
}

// MultilineOption lets the anchors match each output line; returns an empty text when no line
// reveals a password.
QString shownPassword(const QByteArray& output) {
    const auto match =
        QRegularExpression("^local account: dev / password: (\\S+)$", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(output));
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

TEST(CommandLineTest, BadStartsExitWithAClearLine) {
    QTemporaryDir dir;
    // Holds a local port so one case can start on a port that is already taken.
    QTcpServer occupied;
    ASSERT_TRUE(occupied.listen(QHostAddress::LocalHost));
    // An ordinary file used below as if it were a directory, so a data directory beneath it cannot
    // be made.
    QFile plainFile(dir.filePath("file"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();

    const QString cert = ZENTRIK_CERT_DIR "/server.pem";
    const QString key = ZENTRIK_CERT_DIR "/server.key";
    const QString data = dir.filePath("data");
    // Every case starts from a complete command line and adds its flaw at the end.
    auto args = [&](QStringList extra) {
        QStringList all{"--port", "0", "--data-dir", data, "--cert", cert, "--key", key};
        return all + extra;
    };
    struct Case {
        const char* what;
        QStringList args;
        int code;
    };
    // Code 2 marks options that cannot be parsed or combined, such as a status action followed by
    // another action; code 1 marks a start that fails on files, the port or the data directory.
    for (const Case& c : {
             Case{"unknown option", args({"--verbose"}), 2},
             {"port not a number", args({"--port", "eighty"}), 2},
             {"port out of range", args({"--port", "70000"}), 2},
             {"no certificate option", {"--port", "0", "--data-dir", data, "--key", key}, 2},
             {"bind not an address", args({"--bind", "localhost"}), 2},
             {"zero token lifetime", args({"--token-ttl", "0"}), 2},
             {"fault without action", args({"--fault", "/api/user/auth"}), 2},
             {"unknown fault action", args({"--fault", "/api/user/auth=explode"}), 2},
             {"action after a status", args({"--fault", "/api/user/auth=status:500,delay:10"}), 2},
             {"reset without account", args({"--reset-local-password"}), 2},
             {"missing certificate", args({"--cert", dir.filePath("none.pem")}), 1},
             {"missing key", args({"--key", dir.filePath("none.key")}), 1},
             {"certificate as key", args({"--key", cert}), 1},
             {"port in use", args({"--port", QString::number(occupied.serverPort())}), 1},
             {"data dir not creatable", args({"--data-dir", plainFile.fileName() + "/data"}), 1},
             {"missing seed file", args({"--seed", dir.filePath("none.json")}), 1},
         }) {
        SCOPED_TRACE(c.what);
        const Exit exit = runService(c.args);
        EXPECT_EQ(exit.code, c.code);
        // Whatever the cause, the report is one line carrying the program's prefix.
        const QByteArray line = exit.standardError.trimmed();
        EXPECT_TRUE(line.startsWith("zentrik-service: ")) << line.toStdString();
        EXPECT_FALSE(line.contains('\n')) << line.toStdString();
    }
}

TEST(CommandLineTest, LocalAccountPasswordIsShownOnlyWhenMade) {
    trustDevCa();
    QTemporaryDir dir;
    StandInService service;
    StandInService::Options options;
    options.dataDir = dir.filePath("data");
    options.extraArgs = {"--local-account", "dev"};

    // The first start on a fresh data directory makes the account and prints a 16-character
    // password, which signs in as an admin.
    ASSERT_TRUE(service.start(options)) << service.errorString().toStdString();
    const QString password = shownPassword(service.standardOutput());
    ASSERT_EQ(password.size(), 16) << service.standardOutput().toStdString();
    const Json dev = ServiceClient(service.baseUrl()).signIn("dev", password);
    EXPECT_EQ(dev["role"], "admin");
    EXPECT_FALSE(service.standardError().contains(password.toUtf8())) << "the log never shows it";

    // The second start on the same directory prints only a notice, and the old password still
    // signs in to the same account.
    ASSERT_TRUE(service.start(options)) << service.errorString().toStdString();
    EXPECT_TRUE(shownPassword(service.standardOutput()).isEmpty());
    EXPECT_TRUE(service.standardOutput().contains(
        "local account: dev (password shown when it was created; --reset-local-password makes a new one)\n"));
    EXPECT_EQ(ServiceClient(service.baseUrl()).signIn("dev", password)["id"], dev["id"]);

    // The reset prints a new password; after it the old one gets 404 from the sign-in route, while
    // the new one reaches the same id.
    options.extraArgs << "--reset-local-password";
    ASSERT_TRUE(service.start(options)) << service.errorString().toStdString();
    const QString renewed = shownPassword(service.standardOutput());
    ASSERT_EQ(renewed.size(), 16);
    EXPECT_NE(renewed, password);
    ServiceClient client(service.baseUrl());
    EXPECT_EQ(
        client.post("/api/user/auth", {{"username", "dev"}, {"password", password.toStdString()}}).status,
        404);
    EXPECT_EQ(client.signIn("dev", renewed)["id"], dev["id"]);
}

TEST(CommandLineTest, BodiesOverTheLimitAreRefusedUnread) {
    trustDevCa();
    StandInService service;
    StandInService::Options options;
    options.extraArgs = {"--max-body", "1024"};
    ASSERT_TRUE(service.start(options)) << service.errorString().toStdString();
    ServiceClient client(service.baseUrl());
    // With a 1024-byte limit, a body with a 900-character username fits and one with 1100
    // characters does not. A fitting body reaches the handler, which answers 404 because no
    // account is seeded, while the oversize one gets 413.
    const Json fits = {{"username", std::string(900, 'a')}, {"password", "x"}};
    const Json tooLarge = {{"username", std::string(1100, 'a')}, {"password", "x"}};
    EXPECT_EQ(client.post("/api/user/auth", fits).status, 404);
    EXPECT_EQ(client.post("/api/user/auth", tooLarge).status, 413);
    EXPECT_EQ(client.post("/api/user/auth", fits).status, 404) << "the service carries on";
}

#include "bloc/auth/auth_bloc.h"
#include "models/manager.h"
#include "resources/utils/build_settings.h"
#include "eventually.h"
#include "run_sync.h"
#include "stand_in_service.h"

#include <QCoroTimer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// True when the bloc's current state variant holds alternative S.
template <class S> bool holds(const AuthBloc& bloc) { return std::holds_alternative<S>(bloc.state()); }

// Only valid while the state is AuthenticationErrorState; otherwise std::get throws.
int errorCode(const AuthBloc& bloc) { return std::get<AuthenticationErrorState>(bloc.state()).code; }

// Reduces each journal entry to "METHOD path" so whole request sequences can be compared at once.
std::vector<std::string> requestLines(const std::vector<Json>& journal) {
    std::vector<std::string> lines;
    for (const Json& entry : journal) {
        lines.push_back(entry["method"].get<std::string>() + " " + entry["path"].get<std::string>());
    }
    return lines;
}

class AuthFlowTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options o;
        o.seed = Json::array({StandInService::seedUser("ana", "s3cret-Ana", "teacher"),
                              StandInService::seedUser("root", "r00t-pw", "admin")});
        o.faults = extraFaults();
        return o;
    }
    virtual QStringList extraFaults() const { return {}; }

    void SetUp() override {
        StandInServiceTest::SetUp();
        BuildSettings::setCurrent(
            {QStringLiteral("localhost"), QStringLiteral("release"), QStringLiteral("qevt83"), service().port()});
        // Manager is shared by all tests, so the user left behind by an earlier test is cleared
        // here.
        Manager::instance().user = User::empty();
    }

    // Sends the event and waits until the holder leaves the in-between state.
    void signIn(AuthBloc& bloc, const QString& username, const QString& password) {
        bloc.add(UserAuthenticateEvent{username, password});
        // The bloc switches to AuthenticatingState synchronously inside add, before any request is
        // answered.
        EXPECT_TRUE(holds<AuthenticatingState>(bloc));
        ASSERT_TRUE(eventually([&] { return !holds<AuthenticatingState>(bloc); }, 10000));
    }
};

} // namespace

TEST_F(AuthFlowTest, OrdinarySignInKeepsTheUserAndSignOutSendsNoDelete) {
    AuthBloc bloc;
    signIn(bloc, QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    ASSERT_TRUE(holds<AuthenticatedState>(bloc));
    const User user = Manager::instance().user;
    EXPECT_EQ(user.username, "ana");
    EXPECT_FALSE(user.jwtToken.isEmpty());
    EXPECT_EQ(user.modules.size(), 5);

    bloc.add(UserLogoutEvent{user.id, user.role});
    ASSERT_TRUE(eventually([&] { return holds<NotAuthenticatedState>(bloc); }, 10000));
    EXPECT_EQ(Manager::instance().user.username, "");
    // A logout precedes the sign-in request. Without a token, no request in the journal carries an
    // Authorization header.
    EXPECT_EQ(requestLines(service().journal()),
              (std::vector<std::string>{"POST /api/user/logout/", "POST /api/user/auth", "POST /api/user/logout/"}));
    for (const Json& entry : service().journal()) EXPECT_TRUE(entry["authorization"].is_null());
}

TEST_F(AuthFlowTest, FailedSignInsEndInTheirCode) {
    struct Case {
        const char* username;
        const char* password;
        int code;
    };
    // A wrong password, an unknown name, a trailing space, and the access code in another case or
    // with a leading space all end in 404.
    for (const Case c : {Case{"ana", "wrong", 404}, {"nobody", "s3cret-Ana", 404}, {"ana ", "s3cret-Ana", 404},
                         {"QEVT83", "qevt83", 404}, {" qevt83", "qevt83", 404}}) {
        SCOPED_TRACE(c.username);
        AuthBloc bloc;
        signIn(bloc, QString::fromLatin1(c.username), QString::fromLatin1(c.password));
        ASSERT_TRUE(holds<AuthenticationErrorState>(bloc));
        EXPECT_EQ(errorCode(bloc), c.code);
        EXPECT_EQ(Manager::instance().user.username, "");
    }
    // Look-alikes of the access code are ordinary names: no account was created for them.
    for (const Json& entry : service().journal()) EXPECT_NE(entry["path"], "/api/user");
}

TEST_F(AuthFlowTest, GuestGetsATemporaryAccountAndLosesItAtSignOut) {
    AuthBloc bloc;
    signIn(bloc, QStringLiteral("qevt83"), QStringLiteral("qevt83"));
    ASSERT_TRUE(holds<AuthenticatedState>(bloc));
    const User guest = Manager::instance().user;
    EXPECT_EQ(guest.role, Role::qevt83);
    // The temporary name is the access code, an underscore and eight lowercase hex digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^qevt83_[0-9a-f]{8}$")).match(guest.username).hasMatch());

    auto journal = service().journal();
    EXPECT_EQ(requestLines(journal),
              (std::vector<std::string>{"POST /api/user", "POST /api/user/logout/", "POST /api/user/auth"}));
    // The account is created while no user is signed in, so the bearer token is empty.
    EXPECT_EQ(journal[0]["authorization"], "Bearer ");
    EXPECT_EQ(journal[0]["body"]["role"], "qevt83");
    EXPECT_EQ(journal[0]["body"]["password"], "***"); // the journal never holds the password itself
    EXPECT_EQ(journal[1]["body"]["username"], guest.username.toStdString());
    EXPECT_EQ(journal[2]["body"]["username"], guest.username.toStdString());

    bloc.add(UserLogoutEvent{guest.id, guest.role});
    ASSERT_TRUE(eventually([&] { return holds<NotAuthenticatedState>(bloc); }, 10000));
    EXPECT_EQ(Manager::instance().user.jwtToken, "");
    // The DELETE may arrive after the state has changed, so the test waits on the journal rather
    // than on the state.
    ASSERT_TRUE(service().waitForJournal(
        [](const StandInService::Journal& j) { return !j.empty() && j.back()["method"] == "DELETE"; }, 10000));
    journal = service().journal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[3]["path"], "/api/user/logout/");
    EXPECT_EQ(journal[4]["path"], "/api/user/temporary/" + guest.id.toStdString());
    // Logout has revoked the token for everything but removing its own temporary account.
    EXPECT_EQ(journal[4]["authorization"], "Bearer <user:" + guest.id.toStdString() + ",revoked>");

    // The account is gone: signing in with its name fails now.
    QTest::qWait(200);
    // A fresh bloc signs in with the deleted account's name to show that the account no longer
    // exists.
    AuthBloc again;
    signIn(again, guest.username, QStringLiteral("qevt83"));
    EXPECT_TRUE(holds<AuthenticationErrorState>(again));
}

class AuthFaultTest : public AuthFlowTest {
protected:
    QStringList extraFaults() const override {
        // Each fault applies to one path: sign-in under /beta-api answers 500, and sign-in under
        // /api answers 200 with a user record that has no role.
        return {QStringLiteral("POST /beta-api/user/auth=status:500"),
                QStringLiteral("POST /api/user/auth=answer:200:%1/user_without_role.json").arg(ZENTRIK_TEST_FIXTURES)};
    }
};

TEST_F(AuthFaultTest, ServiceFaultsEndInAnErrorState) {
    AuthBloc bloc;
    signIn(bloc, QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    ASSERT_TRUE(holds<AuthenticationErrorState>(bloc));
    EXPECT_EQ(errorCode(bloc), 200); // an answer that is no user is a failure, not a hang

    // Switching the channel to beta sends the next sign-in to the faulting /beta-api path.
    BuildSettings::setCurrent(
        {QStringLiteral("localhost"), QStringLiteral("beta"), QStringLiteral("qevt83"), service().port()});
    signIn(bloc, QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    EXPECT_EQ(errorCode(bloc), 500);

    const int port = service().port();
    // With the service stopped, no answer arrives and the error code is 0.
    service().stop();
    BuildSettings::setCurrent({QStringLiteral("localhost"), QStringLiteral("release"), QStringLiteral("qevt83"), port});
    signIn(bloc, QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    EXPECT_EQ(errorCode(bloc), 0);
}

namespace {

// Answers sign-ins after a chosen delay, without a network, to order concurrent attempts.
class TimedRepo : public UserRepo {
public:
    // The name "slow" waits 150 ms and then fails with 404. Any other name waits 10 ms and returns
    // a user.
    QCoro::Task<ApiResult> authUser(QString username, QString) const override {
        const bool slow = username == QLatin1String("slow");
        co_await QCoro::sleepFor(std::chrono::milliseconds(slow ? 150 : 10));
        if (slow) co_return 404;
        co_return Json{{"id", "f1"}, {"username", "fast"}, {"role", "teacher"}, {"jwtToken", "t"}};
    }
    QCoro::Task<ApiResult> logoutUser(QString) const override { co_return Json::object(); }
    QCoro::Task<ApiResult> createUser(Json) const override { co_return 400; }
    QCoro::Task<ApiResult> deleteUser(QString, Role) const override { co_return Json::object(); }
};

} // namespace

TEST(AuthConcurrencyTest, TheLastSignInToFinishDecides) {
    Manager::instance().user = User::empty();
    AuthBloc bloc(std::make_shared<TimedRepo>());
    bloc.add(UserAuthenticateEvent{QStringLiteral("slow"), QStringLiteral("x")});
    bloc.add(UserAuthenticateEvent{QStringLiteral("fast"), QStringLiteral("x")});
    // "slow" is added first, but "fast" finishes first and gives AuthenticatedState. The later 404
    // from "slow" then replaces it.
    ASSERT_TRUE(eventually([&] { return holds<AuthenticatedState>(bloc); }));
    ASSERT_TRUE(eventually([&] { return holds<AuthenticationErrorState>(bloc); }));
    EXPECT_EQ(errorCode(bloc), 404);
}

TEST(AuthConcurrencyTest, SignOutDuringAPendingSignInLeavesNoStaleUser) {
    Manager::instance().user = User::empty();
    auto bloc = std::make_unique<AuthBloc>(std::make_shared<TimedRepo>());
    bloc->add(UserAuthenticateEvent{QStringLiteral("fast"), QStringLiteral("x")});
    // The logout is added while the fast sign-in is still sleeping.
    bloc->add(UserLogoutEvent{QString(), Role::teacher});
    ASSERT_TRUE(eventually([&] { return holds<NotAuthenticatedState>(*bloc); }));
    bloc.reset(); // what the restart after a sign-out does
    QTest::qWait(100);
    // The pending sign-in resumes after the bloc is destroyed, and the stored user stays empty.
    EXPECT_EQ(Manager::instance().user.username, "");
}

#pragma once

#include "shared_service_test.h"

#include <QFile>
#include <map>
#include <string>

// A signed-in account of the shared service.
struct Account {
    std::string id;
    QByteArray bearer;
};

inline QByteArray fixtureText(const QString& relativePath) {
    QFile file(QStringLiteral(ZENTRIK_TEST_FIXTURES "/") + relativePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return file.readAll();
}

// The keys of an object in their order.
inline std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Shared service with the accounts a suite names in `kAccounts`: "root" is an admin, any other
// name an ordinary user; the password is the name followed by "-pw". Every account holds every
// module right, except "lapsed": its gear right has expired, its cam right is switched off and
// it has none for ball screws. Each account is signed in
// once per suite, since seeding and signing in both cost a password hash.
inline Json modulesOf(const char* name) {
    const bool lapsed = std::string(name) == "lapsed";
    const auto right = [](const char* type, bool active, const char* until) {
        return Json{{"type", type}, {"moduleActive", active}, {"expirationDate", until}, {"analyticActive", true}};
    };
    Json modules = Json::array({right("cam", !lapsed, "2999-01-01"), right("gear", true, lapsed ? "2001-01-01" : "2999-01-01"),
                                right("spline_coupling", true, "2999-01-01"), right("bearing", true, "2999-01-01")});
    if (!lapsed) modules.push_back(right("screw", true, "2999-01-01"));
    return modules;
}

template <class Suite> class ProjectServiceTest : public SharedServiceTest<Suite> {
public:
    static StandInService::Options sharedOptions() {
        StandInService::Options options;
        options.seed = Json::array();
        for (const char* name : Suite::kAccounts) {
            const QString role = QString(name) == "root" ? "admin" : "user";
            Json account = StandInService::seedUser(name, QString(name) + "-pw", role);
            account["modules"] = modulesOf(name);
            options.seed.push_back(account);
        }
        return options;
    }
    static void SetUpTestSuite() {
        SharedServiceTest<Suite>::SetUpTestSuite();
        s_accounts.clear();
    }

protected:
    const Account& account(const std::string& name) {
        auto found = s_accounts.find(name);
        if (found == s_accounts.end()) {
            const Json signedIn =
                this->client().signIn(QString::fromStdString(name), QString::fromStdString(name + "-pw"));
            found = s_accounts
                        .emplace(name, Account{signedIn.value("id", std::string()),
                                               ServiceClient::bearer(signedIn)})
                        .first;
        }
        return found->second;
    }

    Reply send(const QByteArray& method, const QString& path, const QByteArray& body, const Account& who) {
        return this->client().sendRaw(method, "/api" + path, body, who.bearer);
    }
    Reply send(const QByteArray& method, const QString& path, const Json& body, const Account& who) {
        return this->client().send(method, "/api" + path, body, who.bearer);
    }
    Reply get(const QString& path, const Account& who) {
        return this->client().send("GET", "/api" + path, std::nullopt, who.bearer);
    }

    // Stores a project and returns the stored form; fails the test unless it is 200.
    Json create(const Account& who, const Json& project) {
        const Reply reply = send("POST", "/project", project, who);
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }
    Json summaries(const Account& whose, const Account& asker) {
        const Reply reply = get(QString::fromStdString("/project/userId/" + whose.id + "/summary"), asker);
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }

private:
    static inline std::map<std::string, Account> s_accounts;
};

// A small project of the given kind as the client writes one.
inline Json projectOf(const std::string& type, const std::string& title) {
    return Json{{"id", ""},
                {"title", title},
                {"type", type},
                {"userId", ""},
                {"version", "6.3.0"},
                {"useTimeHours", 0.0},
                {"updatedAt", "2024-05-06T09:08:07.000"},
                {"createdAt", "2024-05-06T09:08:07.000"},
                {"data", Json::object()},
                {"clientButtonPressedAt", "2024-05-06T07:08:07.123456Z"}};
}

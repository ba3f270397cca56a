/*
 * Tests the material routes with two accounts, ana and bob. A material is stored as sent, with
 * only its id filled in by the service. Replacing and deleting need an id the caller owns; another
 * user's id answers 404, just like an unknown one.
 */
#include "project_service_test.h"

namespace {
// A material as the client's material form writes one (abridged).
Json material(const std::string& name) {
    // Mixes strings, numbers, a boolean and a null so the round trip covers each JSON kind. The id
    // is sent empty for the service to fill.
    return Json{{"id", ""},        {"code", ""},
                {"name", name},    {"userId", ""},
                {"public", false}, {"t_simulation1", "2D"},
                {"tip", nullptr},  {"flank", 210.0},
                {"bottom", 0.3},   {"priority", "Urgency"},
                {"rho_1", 7850.0}, {"Ra_1", 0.8}};
}

QString materialPath(const Json& stored) {
    // at() and get() throw if the stored material has no string id.
    return "/material/" + QString::fromStdString(stored.at("id").get<std::string>());
}
} // namespace

class MaterialRoutesTest : public ProjectServiceTest<MaterialRoutesTest> {
public:
    static constexpr const char* kAccounts[] = {"ana", "bob"};
};

TEST_F(MaterialRoutesTest, CreateWritesAFreshIdInPlace) {
    const Account& ana = account("ana");
    const Json sent = material("User defined");
    const Reply created = send("POST", "/material", sent, ana);
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    Json stored = created.json();
    // Keys come back in sent order, so the id is written in place rather than moved to the end.
    EXPECT_EQ(keysOf(stored), keysOf(sent));
    EXPECT_EQ(stored["id"].get<std::string>().size(), 36u);
    // Blanking the id again lets the whole answer be compared with what was sent.
    stored["id"] = "";
    EXPECT_EQ(stored, sent);

    const Json second = send("POST", "/material", sent, ana).json();
    EXPECT_NE(second["id"], created.json()["id"]);
    const Json withoutId = send("POST", "/material", Json{{"name", "bare"}}, ana).json();
    // A body without an id gets one appended after its own members.
    EXPECT_EQ(keysOf(withoutId), (std::vector<std::string>{"name", "id"}));
}

TEST_F(MaterialRoutesTest, ReplaceNeedsAnIdOfTheCallersOwn) {
    const Account& ana = account("ana");
    const Json stored = send("POST", "/material", material("steel"), ana).json();
    Json changed = stored;
    changed["name"] = "hardened steel";
    // Unknown members must survive a replace.
    changed["extra"] = {1, 2};

    const Reply replaced = send("PUT", "/material", changed, ana);
    EXPECT_EQ(replaced.status, 200);
    EXPECT_EQ(replaced.json(), changed);
    // bob replacing ana's material gets the same 404 as for an unknown id.
    EXPECT_EQ(send("PUT", "/material", changed, account("bob")).status, 404);
    Json unknown = changed;
    unknown["id"] = "no-such-id";
    EXPECT_EQ(send("PUT", "/material", unknown, ana).status, 404);

    struct Case {
        const char* what;
        QByteArray body;
    };
    // Replace refuses an id that is missing, empty or not a string. Create accepts a missing id,
    // so only the list and the broken text are also tried with POST.
    for (const Case& c : {Case{"no id", R"({"name":"x"})"},
                          {"empty id", R"({"id":"","name":"x"})"},
                          {"numeric id", R"({"id":7})"},
                          {"a list", R"([{"id":"x"}])"},
                          {"not JSON", R"({"id":)"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(send("PUT", "/material", c.body, ana).status, 400);
        if (QByteArray(c.what) == "not JSON" || QByteArray(c.what) == "a list") {
            EXPECT_EQ(send("POST", "/material", c.body, ana).status, 400);
        }
    }
}

TEST_F(MaterialRoutesTest, OnlyTheOwnerDeletes) {
    const Account& ana = account("ana");
    const Json stored = send("POST", "/material", material("bronze"), ana).json();
    // bob cannot delete ana's material, and is told nothing more than for an unknown id.
    EXPECT_EQ(send("DELETE", materialPath(stored), QByteArray(), account("bob")).status, 404);

    const Reply deleted = send("DELETE", materialPath(stored), QByteArray(), ana);
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(deleted.json(), (Json{{"message", "deleted"}}));
    EXPECT_EQ(send("DELETE", materialPath(stored), QByteArray(), ana).status, 404);
    EXPECT_EQ(send("PUT", "/material", stored, ana).status, 404) << "gone for updates too";
}

/*
 * Tests User and Module decoding and their defaults. fromJson fills missing texts with defaults,
 * matches the role ignoring case, then builds modules. An empty list gives the role's default set,
 * while listed modules replace defaults by type, and every admin user shown here ends up with five
 * modules in one fixed order. Module::isActive checks the expiry date and switches moduleActive
 * off in the record once it has passed, so the tests call it on copies.
 */
#include "models/decode_error.h"
#include "models/user/user.h"
#include "resources/utils/date_time.h"

#include <gtest/gtest.h>

namespace {

// Builds a full user record with the given modules and role; the role defaults to "teacher".
Json userWith(Json modules, Json role = "teacher") {
    return Json{{"id", "u1"},       {"name", "Ana"},   {"surname", "Ruiz"}, {"username", "ana"},
                {"role", role},     {"modules", modules}, {"jwtToken", "tok"}, {"online", true}};
}

// Looks a module up by type; a type that is not there throws, which fails the calling test.
const Module& moduleOf(const User& user, const char* type) {
    for (const Module& module : user.modules) {
        if (module.type == QLatin1String(type)) return module;
    }
    throw std::logic_error("no such module");
}

} // namespace

// Keys must come out in exactly this order, and jwtToken is never written; an empty user defaults
// to student with "-" as email.
TEST(UserTest, EmptyUserWritesItsDefaults) {
    const Json json = User::empty().toJson();
    const std::vector<std::string> keys = {"id",    "name", "surname", "username", "universityCompany", "post",
                                           "email", "role", "modules", "password", "online"};
    std::vector<std::string> written;
    for (const auto& item : json.items()) written.push_back(item.key());
    EXPECT_EQ(written, keys);
    EXPECT_EQ(json["role"], "student");
    EXPECT_EQ(json["email"], "-");
    EXPECT_EQ(json["modules"], Json::array());
    EXPECT_FALSE(json.contains("jwtToken"));
}

TEST(UserTest, DecodesTextsRoleAndToken) {
    // A null email decodes to "-", and a missing name or password decodes to an empty text.
    Json json = userWith(Json::array());
    json["email"] = nullptr;
    json.erase("name");
    const User user = User::fromJson(json);
    EXPECT_EQ(user.id, "u1");
    EXPECT_EQ(user.name, "");
    EXPECT_EQ(user.email, "-");
    EXPECT_EQ(user.jwtToken, "tok");
    EXPECT_EQ(user.password, "");
    EXPECT_TRUE(user.online);
    EXPECT_EQ(user.role, Role::teacher);
}

TEST(UserTest, RoleNamesMatchIgnoringCase) {
    struct Case {
        const char* name;
        Role role;
    };
    // Unknown and empty role names fall back to user instead of being refused.
    for (const Case c : {Case{"admin", Role::admin}, {"ADMIN", Role::admin}, {"Doctoral", Role::doctoral},
                         {"qevt83", Role::qevt83}, {"superuser", Role::user}, {"", Role::user}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(User::fromJson(userWith(Json::array(), c.name)).role, c.role);
    }
}

TEST(UserTest, AdminWithoutModulesGetsTheMainModulesForTenYears) {
    const User user = User::fromJson(userWith(Json::array(), "ADMIN"));
    ASSERT_EQ(user.modules.size(), 5);
    QStringList order;
    for (const Module& module : user.modules) order << module.type;
    EXPECT_EQ(order, QStringList({"cam", "gear", "spline_coupling", "screw", "bearing"}));
    // Nine years is the lower bound, leaving slack below the ten-year expiry.
    const auto inNineYears = DateTime::nowLocal().addDays(9 * 365);
    for (const char* type : {"cam", "gear", "screw"}) {
        SCOPED_TRACE(type);
        // A copy, because isActive may rewrite the record it is called on.
        Module module = moduleOf(user, type);
        EXPECT_TRUE(module.isActive());
        EXPECT_TRUE(module.analyticActive);
        EXPECT_EQ(module.femActive, std::string(type) != "cam");
        EXPECT_TRUE(inNineYears.isBefore(*DateTime::parse(module.expirationDate)));
        EXPECT_FALSE(module.expirationDate.endsWith('Z')); // local time, no zone
    }
    for (const char* type : {"spline_coupling", "bearing"}) {
        Module module = moduleOf(user, type);
        EXPECT_FALSE(module.isActive()) << type;
    }
}

TEST(UserTest, GuestRoleGetsCamAndGearForTwoDays) {
    User guest = User::empty();
    guest.role = Role::qevt83;
    guest.initModulesByRole();
    Module gear = moduleOf(guest, "gear");
    EXPECT_TRUE(gear.isActive());
    EXPECT_TRUE(gear.femActive);
    EXPECT_FALSE(moduleOf(guest, "cam").femActive);
    // Copied from the const reference so isActive leaves the guest's record as it is.
    EXPECT_FALSE(Module(moduleOf(guest, "screw")).isActive());
    const auto expiry = *DateTime::parse(gear.expirationDate);
    // An expiry between one and three days from now matches the two-day grant.
    EXPECT_TRUE(DateTime::nowLocal().addDays(1).isBefore(expiry));
    EXPECT_TRUE(expiry.isBefore(DateTime::nowLocal().addDays(3)));
}

TEST(UserTest, ListedModulesReplaceDefaultsByTypeInFixedOrder) {
    // The unknown type is dropped, the second gear entry replaces the first, and the cam entry
    // keeps its femActive.
    const Json modules = Json::array({
        Json{{"type", "gear"}, {"moduleActive", false}, {"expirationDate", "2999-01-01"}, {"analyticActive", false}},
        Json{{"type", "teapot"}, {"oddKey", 1}},
        Json{{"type", "gear"}, {"moduleActive", true}, {"expirationDate", "2999-01-01"}, {"analyticActive", true}},
        Json{{"type", "cam"}, {"moduleActive", true}, {"expirationDate", "2999-01-01T00:00:00Z"},
             {"analyticActive", true}, {"femActive", true}},
    });
    // Whatever the list order, the result is cam, gear, spline coupling, screw, bearing, so index
    // 3 is the screw.
    User user = User::fromJson(userWith(modules, "admin"));
    ASSERT_EQ(user.modules.size(), 5);
    EXPECT_EQ(user.modules[0].type, "cam");
    EXPECT_TRUE(user.modules[0].femActive);
    EXPECT_EQ(user.modules[1].type, "gear");
    EXPECT_TRUE(user.modules[1].isActive()); // the later entry wins
    // The gear entry has no femActive key, which decodes as false.
    EXPECT_FALSE(user.modules[1].femActive);
    // Display name and image come from the type, not from the record.
    EXPECT_EQ(user.modules[1].displayName, "Gear");
    EXPECT_EQ(user.modules[1].imageAsset, "assets/images/gear.png");
    EXPECT_FALSE(user.modules[3].isActive()); // an admin's listed modules are not topped up
}

TEST(UserTest, MalformedUsersAreRefused) {
    const Json goodModule{{"type", "gear"}, {"moduleActive", true}, {"expirationDate", "2999-01-01"},
                          {"analyticActive", true}};
    std::vector<std::pair<std::string, Json>> cases;
    Json noRole = userWith(Json::array());
    noRole.erase("role");
    cases.emplace_back("missing role", noRole);
    cases.emplace_back("role not text", userWith(Json::array(), 3));
    cases.emplace_back("modules not a list", userWith(Json::object()));
    cases.emplace_back("modules a text", userWith("gear"));
    // Each of the three required module keys is tried both missing and set to the integer 1,
    // giving six cases.
    for (const char* key : {"moduleActive", "analyticActive", "expirationDate"}) {
        Json missing = goodModule;
        missing.erase(key);
        cases.emplace_back(std::string("module without ") + key, userWith(Json::array({missing})));
        Json wrong = goodModule;
        wrong[key] = 1;
        cases.emplace_back(std::string("module with wrong ") + key, userWith(Json::array({wrong})));
    }
    cases.emplace_back("not an object", Json::array());
    for (const auto& [name, json] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(User::fromJson(json), DecodeError);
    }
    // Null modules are accepted, unlike an object or a text.
    EXPECT_NO_THROW(User::fromJson(userWith(nullptr)));
}

TEST(ModuleTest, FemFlagIsWrittenOnlyWhenSet) {
    Module module = Module::defaultGear();
    // The default gear record has no femActive key, and decoding it gives false.
    EXPECT_EQ(module.toJson().dump(),
              R"({"type":"gear","moduleActive":false,"expirationDate":"2000-01-01","analyticActive":false})");
    EXPECT_FALSE(Module::fromJson(module.toJson()).femActive);
    module.femActive = true;
    EXPECT_EQ(module.toJson()["femActive"], true);
    EXPECT_TRUE(Module::fromJson(module.toJson()).femActive);
}

TEST(ModuleTest, ExpiredRightIsSwitchedOffInTheRecord) {
    // defaultCam's date has already passed, so the module is inactive even with moduleActive set,
    // and isActive clears the flag; a later date does not bring it back, and an unparsable date
    // raises DecodeError.
    Module module = Module::defaultCam();
    module.moduleActive = true;
    EXPECT_FALSE(module.isActive());
    EXPECT_FALSE(module.moduleActive);
    module.expirationDate = QStringLiteral("2999-01-01");
    EXPECT_FALSE(module.isActive()); // stays off once switched off
    module.expirationDate = QStringLiteral("not a date");
    EXPECT_THROW(module.isActive(), DecodeError);
}

TEST(ModuleTest, KindsAndLooksFollowTheType) {
    struct Case {
        Module module;
        const char* name;
        bool fem;
        bool analytic;
    };
    // Flags follow the type: gear and ball screw have FEM, bearing has neither kind of analysis.
    for (const Case& c : {Case{Module::defaultCam(), "Cam follower", false, true},
                          {Module::defaultGear(), "Gear", true, true},
                          {Module::defaultSplineCoupling(), "Spline coupling", false, true},
                          {Module::defaultBallScrew(), "Ball screw", true, true},
                          {Module::defaultBearing(), "Bearing", false, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.module.displayName, c.name);
        EXPECT_EQ(c.module.hasFem(), c.fem);
        EXPECT_EQ(c.module.hasAnalytic(), c.analytic);
    }
    // An unknown type still decodes, with "unknown" as its display name and no image.
    const Module odd = Module::fromJson(
        Json{{"type", "lathe"}, {"moduleActive", true}, {"expirationDate", "2999-01-01"}, {"analyticActive", true}});
    EXPECT_EQ(odd.displayName, "unknown");
    EXPECT_EQ(odd.imageAsset, "");
}

#pragma once

#include "service_client.h"
#include "stand_in_service.h"

#include <gtest/gtest.h>
#include <memory>

// One service for all tests of a suite, since starting one (and hashing its seeded passwords)
// costs more than most cases. Suite provides `static StandInService::Options sharedOptions()`;
// tests that share it use account names of their own.
template <class Suite> class SharedServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        trustDevCa();
        s_service = std::make_unique<StandInService>();
        if (!s_service->start(Suite::sharedOptions())) {
            ADD_FAILURE() << s_service->errorString().toStdString();
            s_service.reset();
        }
    }
    static void TearDownTestSuite() { s_service.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_service) << "the shared service did not start";
        m_client = std::make_unique<ServiceClient>(s_service->baseUrl());
    }

    StandInService& service() { return *s_service; }
    ServiceClient& client() { return *m_client; }

private:
    static inline std::unique_ptr<StandInService> s_service;
    std::unique_ptr<ServiceClient> m_client;
};

inline Json userBody(const std::string& username, const std::string& password, const std::string& role) {
    return Json{{"username", username}, {"password", password}, {"role", role}};
}

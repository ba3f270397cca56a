/*
 * Builds the Qt core application and Google Test, calls trustDevCa, then runs every test.
 */
#include "resources/repository/http.h"
#include "stand_in_service.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    trustDevCa();
    return RUN_ALL_TESTS();
}

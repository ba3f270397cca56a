#pragma once

#include "app/restart_widget.h"
#include "fake_user_repo.h"
#include "qt_printers.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class MyApp;

// The whole application as main() builds it, shown offscreen, with sign-in answered by a
// FakeUserRepo.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MyApp* app() const;
    // The page the sign-in gate shows now.
    QWidget* home() const;
    template <class Page> Page* homeAs() const { return qobject_cast<Page*>(home()); }

    // Types into the sign-in screen on the home page and presses "Login".
    void signIn(const QString& username, const QString& password);

    std::shared_ptr<FakeUserRepo> m_repo = std::make_shared<FakeUserRepo>();
    std::unique_ptr<RestartWidget> m_root;
};

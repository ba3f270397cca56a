#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

class QProcess;
class QTemporaryDir;

// Adds the development CA to the default TLS configuration, so that tests reach the stand-in
// service with certificate verification on.
void trustDevCa();

// A zentrik-service process of its own: fresh data directory, a free port, its request journal.
class StandInService {
public:
    struct Options {
        QStringList faults; // --fault specs
        nlohmann::ordered_json seed = nlohmann::ordered_json::array();
        bool journal = true;
        QStringList extraArgs;
        QString dataDir; // empty: a fresh one; set it to restart on the same data
    };
    using Journal = std::vector<nlohmann::ordered_json>;

    StandInService();
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    bool start(const Options& options);
    void stop();

    int port() const { return m_port; }
    QString baseUrl() const; // https://localhost:<port>
    QString dataDir() const;
    QString errorString() const { return m_error; }

    Journal journal() const;
    QString journalPath() const;
    // Polls the journal while the event loop runs, until pred holds or the time is up.
    bool waitForJournal(const std::function<bool(const Journal&)>& pred, int timeoutMs = 5000) const;

    // What the service printed so far (stderr: its log).
    QByteArray standardOutput();
    QByteArray standardError();

    static nlohmann::ordered_json seedUser(const QString& username, const QString& password,
                                           const QString& role);

private:
    bool fail(const QString& error);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_stdout;
    QByteArray m_stderr;
    QString m_error;
    QString m_dataDir;
    bool m_journalEnabled = false;
    int m_port = 0;
};

// Starts one service per test; override options() to seed accounts or stage faults.
class StandInServiceTest : public ::testing::Test {
protected:
    virtual StandInService::Options options() const { return {}; }
    void SetUp() override;
    void TearDown() override;
    StandInService& service() { return m_service; }

private:
    StandInService m_service;
};

/*
 * Runs the service binary as a child process for each test, with its own temporary directory for
 * data, seed file and journal. start() builds the arguments from Options and launches the process.
 * It then polls the process output until the listening line appears, the process exits, or ten
 * seconds pass. stop() terminates the process and fails the test on any unclean exit. journal()
 * parses the journal file line by line, and waitForJournal polls it while the event loop runs;
 * StandInServiceTest ties start and stop to each test's SetUp and TearDown.
 */
#include "stand_in_service.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {
constexpr int kStartTimeoutMs = 10'000;
// The port follows this prefix on the same line, and start() reads it from there.
const QByteArray kListening = "zentrik-service listening on https://localhost:";
} // namespace

void trustDevCa() {
    // The function-local static runs the lambda once per process, so the CA is added once however
    // many tests call this. A missing CA is therefore reported only on the first call.
    static const bool done = [] {
        const QString caFile = QStringLiteral(ZENTRIK_CERT_DIR "/ca.pem");
        const QList<QSslCertificate> ca = QSslCertificate::fromPath(caFile);
        if (ca.isEmpty()) {
            ADD_FAILURE() << "no CA in " << caFile.toStdString() << "; run scripts/dev-certs.sh";
            return false;
        }
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(ca);
        QSslConfiguration::setDefaultConfiguration(config);
        return true;
    }();
    (void)done;
}

StandInService::StandInService() = default;

StandInService::~StandInService() {
    stop();
}

bool StandInService::fail(const QString& error) {
    m_error = error;
    return false;
}

bool StandInService::start(const Options& options) {
    // Stopping first lets start() be called again on the same object. The buffers are cleared so
    // that output from an earlier run is not matched as the listening line.
    stop();
    m_error.clear();
    m_stdout.clear();
    m_stderr.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return fail("cannot create a temporary directory");

    m_dataDir = options.dataDir.isEmpty() ? m_dir->filePath("data") : options.dataDir;
    // Port 0 lets the system choose a free port; the chosen port is then read from the output.
    QStringList args{"--port",     "0",
                     "--data-dir", m_dataDir,
                     "--cert",     ZENTRIK_CERT_DIR "/server.pem",
                     "--key",      ZENTRIK_CERT_DIR "/server.key"};
    m_journalEnabled = options.journal;
    if (options.journal)
        args << "--journal" << journalPath();
    for (const QString& fault : options.faults)
        args << "--fault" << fault;
    // With an empty seed array no seed file is written and no --seed argument is passed.
    if (!options.seed.empty()) {
        QFile seed(m_dir->filePath("seed.json"));
        if (!seed.open(QIODevice::WriteOnly))
            return fail("cannot write the seed file");
        seed.write(QByteArray::fromStdString(options.seed.dump()));
        args << "--seed" << seed.fileName();
    }
    args << options.extraArgs;

    m_process = std::make_unique<QProcess>();
    // The service must not outlive a test program that crashes or is killed.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(QStringLiteral(ZENTRIK_SERVICE_BINARY), args);
    if (!m_process->waitForStarted(kStartTimeoutMs))
        return fail(m_process->errorString());

    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Each pass appends both streams and rescans all of stdout, because the listening line may
    // arrive split across reads. It then checks for an exit and waits up to 50 ms for more output.
    while (!deadline.hasExpired()) {
        m_stdout += m_process->readAllStandardOutput();
        m_stderr += m_process->readAllStandardError();
        for (const QByteArray& line : m_stdout.split('\n')) {
            if (line.startsWith(kListening)) {
                // For an output line ending in "localhost:43117", mid takes "43117", and trimmed
                // removes the newline before toInt gives 43117.
                m_port = line.mid(kListening.size()).trimmed().toInt();
                return true;
            }
        }
        if (m_process->state() == QProcess::NotRunning) {
            m_stderr += m_process->readAllStandardError();
            return fail("zentrik-service exited: " + QString::fromUtf8(m_stderr));
        }
        m_process->waitForReadyRead(50);
    }
    // On a timeout the process is stopped so that it does not keep running after start() reports
    // failure.
    stop();
    return fail("zentrik-service did not report listening within 10 s: " + QString::fromUtf8(m_stderr));
}

void StandInService::stop() {
    // terminate() sends SIGTERM on Unix, and the process gets ten seconds to exit before it is
    // killed.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (m_process->waitForFinished(10'000)) {
            m_stderr += m_process->readAllStandardError();
            // The service ends cleanly on SIGTERM; anything else (a sanitizer report, a crash on
            // the way out) is a fault of the service worth failing the test for.
            if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
                ADD_FAILURE() << "zentrik-service did not stop cleanly (exit code " << m_process->exitCode()
                              << "):\n"
                              << m_stderr.right(4000).toStdString();
        } else {
            m_process->kill();
            m_process->waitForFinished(5000);
            ADD_FAILURE() << "zentrik-service ignored SIGTERM";
        }
    }
    // Output is still collected when the process had already exited, so standardError() after
    // stop() shows the whole log.
    if (m_process) {
        m_stdout += m_process->readAllStandardOutput();
        m_stderr += m_process->readAllStandardError();
    }
    m_process.reset();
    // The port is reset so that port() after stop() does not report the old listener.
    m_port = 0;
}

QString StandInService::baseUrl() const {
    return QStringLiteral("https://localhost:%1").arg(m_port);
}

QString StandInService::dataDir() const {
    return m_dataDir;
}

QString StandInService::journalPath() const {
    return m_dir ? m_dir->filePath("journal.jsonl") : QString();
}

StandInService::Journal StandInService::journal() const {
    Journal entries;
    QFile file(journalPath());
    // An empty journal is returned when journaling is off or the file does not exist yet.
    if (!m_journalEnabled || !file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A line still being written has no newline yet and fails to parse: skip it.
        auto entry = nlohmann::ordered_json::parse(line.constBegin(), line.constEnd(), nullptr, false);
        if (!entry.is_discarded())
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool StandInService::waitForJournal(const std::function<bool(const Journal&)>& pred, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // The predicate is tried before the deadline is checked, so even a zero timeout tests it once;
    // qWait keeps events flowing between tries.
    while (true) {
        if (pred(journal()))
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

QByteArray StandInService::standardOutput() {
    if (m_process)
        m_stdout += m_process->readAllStandardOutput();
    return m_stdout;
}

QByteArray StandInService::standardError() {
    if (m_process)
        m_stderr += m_process->readAllStandardError();
    return m_stderr;
}

nlohmann::ordered_json StandInService::seedUser(const QString& username, const QString& password,
                                                const QString& role) {
    return {{"username", username.toStdString()},
            {"password", password.toStdString()},
            {"role", role.toStdString()}};
}

void StandInServiceTest::SetUp() {
    // The CA must be trusted before any client request, and a failed start aborts SetUp through
    // ASSERT.
    trustDevCa();
    ASSERT_TRUE(m_service.start(options())) << m_service.errorString().toStdString();
}

void StandInServiceTest::TearDown() {
    m_service.stop();
}

#include "project_service_test.h"
#include "stand_in_service.h"

#include <QTemporaryDir>

namespace {
// A project text larger than the service's write window, mostly one long series as stage outputs
// hold them.
const QByteArray& largeProject() {
    static const QByteArray text =
        R"({"type":"gear","data":{"xData":[)" + QByteArray("0.001234567,").repeated(250'000) + "0]}}";
    return text;
}

QString largeAnswerFile() {
    static QTemporaryDir dir;
    const QString path = dir.filePath("large.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(largeProject());
    return path;
}
} // namespace

// Bodies over --max-body are refused before they are read, whichever route they are for; answers
// larger than the socket's write window still arrive whole.
class ProjectLimitsTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options options;
        options.extraArgs = {"--max-body", "4096"};
        options.faults = {"GET /api/large=answer:200:" + largeAnswerFile()};
        return options;
    }
};

TEST_F(ProjectLimitsTest, ProjectsOverTheLimitAreRefused) {
    ServiceClient client(service().baseUrl());
    const Json fits = projectOf("gear", std::string(3000, 'a'));
    const Json tooLarge = projectOf("gear", std::string(5000, 'a'));
    // No account needed: a body that is read reaches the token check (401), one over the limit does not.
    for (const auto& [method, path] : {std::pair<QByteArray, QString>{"POST", "/api/project"},
                                       {"PUT", "/api/project/some-id"},
                                       {"POST", "/api/project/run/geometry"},
                                       {"POST", "/beta-api/material"}}) {
        SCOPED_TRACE(method.toStdString() + " " + path.toStdString());
        EXPECT_EQ(client.send(method, path, tooLarge).status, 413);
        EXPECT_EQ(client.send(method, path, fits).status, 401) << "the service carries on";
    }
}

TEST_F(ProjectLimitsTest, LargeAnswersArriveWhole) {
    ServiceClient client(service().baseUrl());
    const QByteArray& expected = largeProject();
    for (int i = 0; i < 2; ++i) { // the second over the same kept-alive connection
        SCOPED_TRACE(i);
        const Reply reply = client.send("GET", "/api/large");
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.body == expected)
            << "got " << reply.body.size() << " of " << expected.size() << " bytes";
    }
}

/*
 * Drives ManagerBloc against a StandInService seeded with two users, with run stages and one
 * delete path mapped to canned faults, and checks the bloc's states, the Manager singleton and the
 * requests the service journaled. Answers arrive asynchronously, so tests poll with timeouts.
 * Manager::instance() is shared by every bloc, so tests also set or read it directly.
 */
#include "bloc/data_manager/manager_bloc.h"
#include "eventually.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/repository/http.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"
#include "stand_in_service.h"
#include "stand_in_session.h"

#include <QFile>
#include <algorithm>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

template <class S> bool holds(const ManagerBloc& bloc) { return std::holds_alternative<S>(bloc.state()); }

// Canned run answers live in files the service reads at start.
QString cannedFile(const QString& name, const QByteArray& bytes) {
    // One static directory serves the whole run, so canned files outlive this call, and later
    // options() calls overwrite files of the same name.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write canned answer");
    file.write(bytes);
    return path;
}

// Shapes a run answer as a stored gear project whose id is "p-" plus the title, e.g. "p-slow". The
// type is "beta-gear", so the type check after each run sees a prefix to remove.
Json gearAnswer(const QString& title) {
    auto project = Project::empty(QStringLiteral("gear"), QStringLiteral("someone"));
    project->id = QStringLiteral("p-%1").arg(title);
    project->title = title;
    Json json = project->toJson();
    json["type"] = "beta-gear";
    return json;
}

// Whether the journal holds a request; the handlers run interleaved, so order is not assumed.
bool sent(const StandInService::Journal& journal, const std::string& method, const std::string& path) {
    // value() with a default of "" lets entries without a method or path simply not match instead
    // of throwing.
    return std::any_of(journal.begin(), journal.end(), [&](const Json& entry) {
        return entry.value("method", "") == method && entry.value("path", "") == path;
    });
}

QByteArray bytesOf(const Json& json) { return QByteArray::fromStdString(json.dump()); }

class ManagerBlocTest : public StandInServiceTest {
protected:
    // Each fault reads "METHOD path=spec": answer("s500", "status:500") gives "POST
    // /api/project/run/s500=status:500", and file() gives "answer:200:" plus a canned file's path.
    // Slow waits 400 ms before its file; the late delete waits 1500 ms before its 200.
    StandInService::Options options() const override {
        Json withErrors = gearAnswer(QStringLiteral("errors"));
        // Two errors in the geometry output, which the geometry case expects joined by a newline
        // as the error message.
        withErrors["data"]["geometry"]["output"]["errors"] = Json::array({"z_1 must be positive", "m too small"});
        Json withoutType = gearAnswer(QStringLiteral("no type"));
        withoutType.erase("type");
        Json femOnly = gearAnswer(QStringLiteral("fem answer"));
        Json slow = gearAnswer(QStringLiteral("slow"));
        slow["data"]["slow"] = Json{{"input", Json::object()}, {"output", Json::object()}};
        Json fast = gearAnswer(QStringLiteral("fast"));
        fast["data"]["fast"] = Json{{"input", Json::object()}, {"output", Json::object()}};
        Json bare = gearAnswer(QStringLiteral("bare"));
        bare["data"]["bare"] = Json{{"input", Json::object()}};

        const auto answer = [](const char* stage, const QString& spec) {
            return QStringLiteral("POST /api/project/run/%1=%2").arg(QLatin1String(stage), spec);
        };
        const auto file = [](const char* name, const QByteArray& bytes) {
            return QStringLiteral("answer:200:") + cannedFile(QLatin1String(name), bytes);
        };
        StandInService::Options o;
        o.seed = Json::array({StandInService::seedUser("ana", "s3cret-Ana", "teacher"),
                              StandInService::seedUser("bob", "s3cret-Bob", "teacher")});
        // The text answer is not JSON, the latin1 answer holds raw bytes above 0x7F, and mesh has
        // no entry at all.
        o.faults << answer("s202", QStringLiteral("status:202")) << answer("s500", QStringLiteral("status:500"))
                 << answer("s404", QStringLiteral("status:404")) << answer("s400", QStringLiteral("status:400"))
                 << answer("s418", QStringLiteral("status:418")) << answer("closed", QStringLiteral("close"))
                 << answer("geometry", file("errors.json", bytesOf(withErrors)))
                 << answer("notype", file("notype.json", bytesOf(withoutType)))
                 << answer("fem", file("fem.json", bytesOf(femOnly)))
                 << answer("bare", file("bare.json", bytesOf(bare)))
                 << answer("text", file("text.json", "this is not json"))
                 << answer("latin1", file("latin1.json", "{\"title\": \"Pi\xf1\xf3n\"}"))
                 << answer("slow", QStringLiteral("delay:400,") + file("slow.json", bytesOf(slow)))
                 << answer("fast", file("fast.json", bytesOf(fast)))
                 << QStringLiteral("DELETE /api/project/late=delay:1500,status:200");
        return o;
    }

    void SetUp() override {
        StandInServiceTest::SetUp();
        // Points the client at this test's service port before signing in, so the sign-in request
        // reaches it.
        useStandIn(service().port());
        signInAs(QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    }

    // ASSERT_TRUE inside a helper only returns from the helper, so a failed sign-in is reported
    // but the calling test keeps running.
    void signInAs(const QString& name, const QString& password) { ASSERT_TRUE(signInToStandIn(name, password)); }

    std::shared_ptr<Project> newGearProject(const QString& title) {
        // The owner is whoever is signed in, taken from the Manager singleton, so this must run
        // after SetUp's sign-in.
        auto project = std::shared_ptr<Project>(Project::empty(QStringLiteral("gear"), Manager::instance().user.id));
        project->title = title;
        return project;
    }

    void fetch(ManagerBloc& bloc) {
        bloc.add(EndStage{});
        bloc.add(FetchProjects{});
        // Either state ends the wait; callers then assert which one holds, because a failed fetch
        // also stops here.
        ASSERT_TRUE(eventually([&] { return holds<MyProjects>(bloc) || holds<ErrorRun>(bloc); }, 10000));
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> list;
        // Reads the Manager singleton's list, not the bloc state, so it also shows changes made
        // without a new published state.
        for (const ProjectSummary& s : Manager::instance().projectList) list.push_back(s.title.toStdString());
        return list;
    }

    // Saves and waits until the service has stored it, by the journal.
    void save(ManagerBloc& bloc, std::shared_ptr<Project> project) {
        // Counting entries first lets the wait below detect the request this save sends, whatever
        // was logged earlier.
        const size_t before = service().journal().size();
        bloc.add(SaveProject{project});
        ASSERT_TRUE(service().waitForJournal([&](const auto& j) { return j.size() > before; }, 10000));
        // Then waits until the bloc has made this very object the current project, compared by
        // pointer.
        ASSERT_TRUE(eventually([&] { return Manager::instance().project == project; }, 10000));
        // qWait keeps processing events for 50 ms, so work queued after the answer settles before
        // the next step.
        QTest::qWait(50);
    }
};

} // namespace

TEST_F(ManagerBlocTest, AUserWithoutProjectsGetsAnEmptyList) {
    ManagerBloc bloc;
    fetch(bloc);
    ASSERT_TRUE(holds<MyProjects>(bloc));
    EXPECT_TRUE(std::get<MyProjects>(bloc.state()).projects.isEmpty());
    EXPECT_EQ(std::get<MyProjects>(bloc.state()).user.username, "ana");
}

TEST_F(ManagerBlocTest, SavingANewProjectCreatesItOnceThenUpdatesIt) {
    ManagerBloc bloc;
    auto project = newGearProject(QStringLiteral("Pinion A"));
    save(bloc, project);
    EXPECT_FALSE(project->id.isEmpty()); // the service's id is adopted
    project->title = QStringLiteral("Pinion A2");
    save(bloc, project);

    std::vector<std::string> writes;
    // Only writes are kept: the sign-in POST from SetUp, the first save's POST that creates, and
    // the second save's PUT to the adopted id; a second POST would mean the save created a
    // duplicate.
    for (const Json& entry : service().journal()) {
        const std::string method = entry["method"];
        if (method == "POST" || method == "PUT") writes.push_back(method + " " + entry["path"].get<std::string>());
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"POST /api/user/auth", "POST /api/project",
                                                "PUT /api/project/" + project->id.toStdString()}));
    fetch(bloc);
    EXPECT_EQ(titles(), std::vector<std::string>{"Pinion A2"});
}

TEST_F(ManagerBlocTest, RenameDuplicateAndDeleteReachTheServiceAndTheList) {
    ManagerBloc bloc;
    auto project = newGearProject(QStringLiteral("Original"));
    save(bloc, project);
    ProjectSummary summary = projectToSummary(*project);

    ProjectSummary renamed = summary;
    renamed.title = QStringLiteral("Renamed");
    bloc.add(RenameProject{renamed});
    ProjectSummary copy = renamed;
    copy.title = QStringLiteral("Renamed (copia)");
    // Rename and duplicate are sent back to back, so their requests may reach the service in
    // either order.
    bloc.add(DuplicateProject{copy});
    const std::string renamePath = "/api/project/rename/" + summary.id.toStdString();
    ASSERT_TRUE(service().waitForJournal(
        [&](const auto& j) { return sent(j, "POST", "/api/project/duplicate") && sent(j, "PUT", renamePath); },
        10000));
    // Both requests were received, but answers may still be in flight; the pause lets them finish
    // before listing.
    QTest::qWait(100);
    fetch(bloc);
    auto listed = titles();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Renamed", "Renamed (copia)"}));

    bloc.add(DeleteProject{renamed});
    EXPECT_EQ(titles(), std::vector<std::string>{"Renamed (copia)"}); // at once, before any answer
    // After the delete has had time to reach the service, a fresh list confirms it stuck.
    QTest::qWait(300);
    bloc.add(EndStage{});
    fetch(bloc);
    EXPECT_EQ(titles(), std::vector<std::string>{"Renamed (copia)"});
}

TEST_F(ManagerBlocTest, DeleteIsPublishedBeforeTheServiceAnswers) {
    ManagerBloc bloc;
    // A summary with id "late" matches the DELETE fault that delays 1500 ms, so everything checked
    // before the journal wait happens before any answer.
    ProjectSummary late;
    late.id = QStringLiteral("late");
    Manager::instance().projectList = {late};
    QSignalSpy published(&bloc, &BlocBase::stateChanged);
    bloc.add(DeleteProject{late});
    EXPECT_EQ(published.count(), 1);
    EXPECT_TRUE(holds<MyProjects>(bloc));
    EXPECT_TRUE(Manager::instance().projectList.isEmpty());
    ASSERT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "DELETE", "/api/project/late"); }, 5000));
}

TEST_F(ManagerBlocTest, AnotherUsersProjectCannotBeOpened) {
    ManagerBloc bloc;
    auto project = newGearProject(QStringLiteral("Ana's"));
    save(bloc, project);
    const ProjectSummary anas = projectToSummary(*project);

    // Signing in as bob changes the shared session, so bob's bloc reads Ana's project with bob's
    // credentials.
    signInAs(QStringLiteral("bob"), QStringLiteral("s3cret-Bob"));
    ManagerBloc bobs;
    QSignalSpy published(&bobs, &BlocBase::stateChanged);
    bobs.add(GoToModule{anas});
    const std::string readPath = "/api/project/" + anas.id.toStdString();
    ASSERT_TRUE(service().waitForJournal([&](const auto& j) { return sent(j, "GET", readPath); }, 5000));
    // Gives the failed read's answer time to be handled before checking that nothing was
    // published.
    QTest::qWait(200);
    EXPECT_EQ(published.count(), 0); // nothing was open, and the read failed
    EXPECT_EQ(Manager::instance().project, nullptr);

    // Back as ana, the same bloc opens the same summary, so the earlier failure came from the
    // user, not the bloc.
    signInAs(QStringLiteral("ana"), QStringLiteral("s3cret-Ana"));
    bobs.add(GoToModule{anas});
    ASSERT_TRUE(eventually([&] { return holds<ProjectDetailsState>(bobs); }, 10000));
    EXPECT_EQ(std::get<ProjectDetailsState>(bobs.state()).project->title, "Ana's");
}

TEST_F(ManagerBlocTest, EveryRunAnswerEndsInItsState) {
    struct Case {
        const char* stage;
        const char* title;   // "" for ProcessedRun
        const char* message; // "" to skip
        const char* project; // title of the current project afterwards
    };
    // Stage names select faults from options(); s418 is expected to read like s400. Only the fem
    // answer replaces the current project, so only its title changes.
    const Case cases[] = {
        {"s202", "", "", "current"},
        {"s500", "Resource not available", "This functionality is not yet available.", "current"},
        {"closed", "Server not available or object error",
         "The API server is not available or there is an error on project when encode step.", "current"},
        {"s404", "Unauthorized action", "You are not authorized to use this service.", "current"},
        {"s400", "Incorrect inputs", "Please check the input values.", "current"},
        {"s418", "Incorrect inputs", "Please check the input values.", "current"},
        {"geometry", "Incorrect inputs", "z_1 must be positive\nm too small", "current"},
        {"notype", "Unexpected inputs", "These combination of inputs give an unexpected result.", "current"},
        {"text", "Unexpected inputs", "These combination of inputs give an unexpected result.", "current"},
        {"latin1", "Server not available or object error", "", "current"},
        {"bare", "Unexpected inputs", "The service answered without results for this stage.", "current"},
        {"fem", "", "", "fem answer"},
        {"mesh", "", "", "current"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // A new current project and a new bloc for each case keep one case's result out of the
        // next.
        Manager::instance().project = newGearProject(QStringLiteral("current"));
        ManagerBloc bloc;
        bloc.add(RunStage{QString::fromLatin1(c.stage)});
        if (std::string(c.stage) != "mesh") { // mesh ends at once
            EXPECT_TRUE(holds<ProcessingRequest>(bloc));
        }
        ASSERT_TRUE(eventually([&] { return !holds<ProcessingRequest>(bloc); }, 10000));
        // An empty title selects the success branch.
        if (*c.title == '\0') {
            ASSERT_TRUE(holds<ProcessedRun>(bloc));
            // Compared by pointer: the published project is the one the Manager now holds, e.g.
            // the replaced one for fem.
            EXPECT_EQ(std::get<ProcessedRun>(bloc.state()).project, Manager::instance().project);
        } else {
            ASSERT_TRUE(holds<ErrorRun>(bloc));
            EXPECT_EQ(std::get<ErrorRun>(bloc.state()).title, QString::fromUtf8(c.title));
            if (*c.message) {
                EXPECT_EQ(std::get<ErrorRun>(bloc.state()).message, QString::fromUtf8(c.message));
            }
        }
        EXPECT_EQ(Manager::instance().project->title, QString::fromUtf8(c.project));
        EXPECT_EQ(Manager::instance().project->type, "gear"); // no "beta-" survives
    }
}

TEST_F(ManagerBlocTest, BackToBackRunsBothPostAndTheLastAnswerWins) {
    Manager::instance().project = newGearProject(QStringLiteral("current"));
    ManagerBloc bloc;
    // slow answers 400 ms after fast, although it was sent first.
    bloc.add(RunStage{QStringLiteral("slow")});
    bloc.add(RunStage{QStringLiteral("fast")});
    // The title "slow" shows that the answer arriving last is the one applied.
    ASSERT_TRUE(eventually([&] { return Manager::instance().project->title == "slow"; }, 10000));
    int runs = 0;
    for (const Json& entry : service().journal()) runs += entry["path"].get<std::string>().find("/run/") != std::string::npos;
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(holds<ProcessedRun>(bloc));
}

TEST_F(ManagerBlocTest, RunSendsTheProjectWithoutTheBetaPrefix) {
    auto project = newGearProject(QStringLiteral("current"));
    project->type = QStringLiteral("beta-gear");
    Manager::instance().project = project;
    ManagerBloc bloc;
    bloc.add(RunStage{QStringLiteral("s202")});
    ASSERT_TRUE(eventually([&] { return holds<ProcessedRun>(bloc); }, 10000));
    // The run rewrites the type on the same object the Manager holds, not only on a copy sent out.
    EXPECT_EQ(project->type, "gear");
    // The last journal entry is the run's POST, and its body already carries the cleaned type.
    EXPECT_EQ(service().journal().back()["body"]["type"], "gear");
    EXPECT_EQ(service().journal().back()["path"], "/api/project/run/s202");
}

#include "bloc/data_manager/manager_bloc.h"
#include "eventually.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/repository/http.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"
#include "stand_in_service.h"
#include "stand_in_session.h"
#include "widgets/progress_indicators.h"

#include <QImage>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Whether the strip painted anything at all.
bool paintsBar(QWidget& strip) {
    // Renders the strip with its children onto a transparent image and scans only the top row,
    // since the strips are one pixel high.
    QImage image(strip.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, 0)) > 0)
            return true;
    }
    return false;
}

class ProgressIndicatorsTest : public StandInServiceTest {
protected:
    StandInService::Options options() const override {
        StandInService::Options o;
        // Seeds the one user that SetUp signs in as.
        o.seed = Json::array({StandInService::seedUser("ana", "s3cret-Ana", "teacher")});
        // Slow answers keep the holder in ProcessingRequest long enough to look at the strips.
        o.faults << QStringLiteral("POST /api/project/run/slowdone=delay:600,status:202")
                 << QStringLiteral("POST /api/project/run/slowfail=delay:600,status:500");
        return o;
    }

    void SetUp() override {
        StandInServiceTest::SetUp();
        // Saved before useStandIn changes the settings, and put back in TearDown.
        m_settings = BuildSettings::current();
        useStandIn(service().port());
        ASSERT_TRUE(signInToStandIn(QStringLiteral("ana"), QStringLiteral("s3cret-Ana")));
        // Run stages need a current project, and this one belongs to the signed-in user.
        Manager::instance().project = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    }

    void TearDown() override {
        // Undoes SetUp in reverse order, so the shared Manager instance does not carry state into
        // later tests.
        Manager::instance().project.reset();
        Manager::instance().user = User{};
        BuildSettings::setCurrent(m_settings);
        StandInServiceTest::TearDown();
    }

    BuildSettings m_settings;
};

} // namespace

TEST_F(ProgressIndicatorsTest, StripsRunOnlyWhileARequestIsProcessed) {
    struct Case {
        const char* stage;
        size_t endState;
    };
    // Status 202 after the delay ends in ProcessedRun; status 500 ends in ErrorRun.
    const Case cases[] = {{"slowdone", ManagerState(ProcessedRun{}).index()},
                          {"slowfail", ManagerState(ErrorRun{}).index()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ManagerBloc bloc;
        QWidget bar;
        auto* loading = new LoadingProgressIndicator(bloc, &bar);
        auto* run = new RunProgressIndicator(bloc, &bar);
        auto* column = new QVBoxLayout(&bar);
        column->addWidget(loading);
        column->addWidget(run);
        bar.resize(200, 40);
        bar.show();
        // Idle strips keep a height of one pixel but paint nothing.
        EXPECT_EQ(loading->height(), 1);
        EXPECT_EQ(run->height(), 1);
        EXPECT_FALSE(loading->isAnimating() || run->isAnimating());
        EXPECT_FALSE(paintsBar(*loading) || paintsBar(*run));

        // What both strips show as each state arrives (they follow the holder before this does).
        struct Seen {
            size_t state;
            bool loading;
            bool run;
            bool operator==(const Seen&) const = default;
        };
        std::vector<Seen> seen;
        QObject::connect(&bloc, &BlocBase::stateChanged, &bar, [&] {
            seen.push_back({bloc.state().index(), loading->isAnimating() && paintsBar(*loading),
                            run->isAnimating() && paintsBar(*run)});
        });

        bloc.add(RunStage{QString::fromLatin1(c.stage)});
        // Adding the event moves the bloc to ProcessingRequest at once, before the slow answer
        // arrives.
        ASSERT_TRUE(std::holds_alternative<ProcessingRequest>(bloc.state()));
        QTest::qWait(200); // still waiting for the slow answer
        EXPECT_TRUE(loading->isAnimating() && paintsBar(*loading));
        EXPECT_TRUE(run->isAnimating() && paintsBar(*run));

        ASSERT_TRUE(
            eventually([&] { return !std::holds_alternative<ProcessingRequest>(bloc.state()); }, 10000));
        // Ending the stage returns the bloc to InitialState, which closes the recorded sequence.
        bloc.add(EndStage{});
        const size_t processing = ManagerState(ProcessingRequest{}).index();
        const size_t initial = ManagerState(InitialState{}).index();
        EXPECT_EQ(seen, (std::vector<Seen>{
                            {processing, true, true}, {c.endState, false, false}, {initial, false, false}}));
        EXPECT_FALSE(loading->isAnimating() || run->isAnimating());
    }
}

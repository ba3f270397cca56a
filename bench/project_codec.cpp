// Decoding and encoding of a large gear project, measured against a raw simdjson DOM parse of the same
// bytes in the same run. Also reports the peak memory of one decode.
#include "models/project/project.h"
#include "models/project/project_types/gear/gear_project.h"
#include "resources/utils/json.h"
#include "synthetic_gear_project.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The header's example size: about 10 MB of JSON at 15 500 points per series.
constexpr int kPointsPerSeries = 15500;

// A function-local static, so the project is generated on the first call and shared by main and
// every benchmark; generation is never inside a timed loop.
const std::string& projectBytes() {
    static const std::string bytes = syntheticGearProject(kPointsPerSeries);
    return bytes;
}

std::unique_ptr<Project> decode(const std::string& bytes) {
    return Project::fromJsonText(bytes);
}

// The other way in: the text converted into a Json tree first, then the records read from the tree.
std::unique_ptr<Project> decodeThroughTree(const std::string& bytes) {
    Json json = parseJson(bytes);
    return Project::fromJson(json);
}

// Finds the line of /proc/self/status that starts with name and returns the number after it;
// "VmHWM:   123456 kB" gives 123456, because stol skips the spaces and stops at " kB". Returns -1
// when no line matches.
long statusField(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name, 0) == 0)
            return std::stol(line.substr(std::string(name).size())); // kB
    }
    return -1;
}

// Fields stay -1 when nothing was measured: pipe failure, or a child that wrote no readable
// report.
struct Memory {
    double aboveBaselineMb = -1;
    double processPeakMb = -1;
};

// One decode in a child process, so that nothing measured before can hide in the peak.
Memory decodePeakMemory(const std::string& bytes) {
    // The pipe brings the child's report back to the parent.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Taken before the decode; main loaded the bytes before forking, so they are part of this
        // baseline.
        const long baseline = statusField("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5"; // restart the high-water mark from here
        const auto project = decode(bytes);
        // Read while the decoded project is still alive.
        const long peak = statusField("VmHWM:");
        // Two numbers in kB as text, e.g. "20480 61440".
        const std::string report = std::to_string(peak - baseline) + " " + std::to_string(peak);
        [[maybe_unused]] const auto written = write(pipeEnds[1], report.data(), report.size());
        // _exit leaves the parent's copied state without running destructors or exit handlers; the
        // parent never reads the status.
        _exit(project ? 0 : 1);
    }
    close(pipeEnds[1]);
    char buffer[64] = {};
    // One read of at most 63 bytes into a zeroed buffer, so the text always ends in a null.
    [[maybe_unused]] const auto got = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    // Reaps the child before its report is parsed.
    waitpid(child, nullptr, 0);
    Memory memory;
    std::istringstream in(buffer);
    long above = 0;
    long peak = 0;
    // If the child wrote nothing, both reads fail and memory keeps -1.
    if (in >> above >> peak)
        memory = {above / 1024.0, peak / 1024.0};
    return memory;
}

void simdjsonDomParse(benchmark::State& state) {
    // Copied once, with the padding simdjson needs, outside the loop.
    const simdjson::padded_string padded(projectBytes());
    // Reused by every iteration, so its buffers are set up once.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root))
            state.SkipWithError("simdjson refused the document");
        // Keeps the parse from being dropped as unused.
        benchmark::DoNotOptimize(root);
    }
}

void projectDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto project = decode(projectBytes());
        benchmark::DoNotOptimize(project.get());
    }
}

void projectDecodeThroughTree(benchmark::State& state) {
    for (auto _ : state) {
        auto project = decodeThroughTree(projectBytes());
        benchmark::DoNotOptimize(project.get());
    }
}

void projectEncode(benchmark::State& state) {
    // Decoded once; the loop times only the encoding.
    const auto project = decode(projectBytes());
    for (auto _ : state) {
        std::string text = project->toJsonText();
        benchmark::DoNotOptimize(text.data());
    }
}

// The Json type's own parse of the whole text, with no project records built.
void nlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        Json json = Json::parse(projectBytes());
        benchmark::DoNotOptimize(json.size());
    }
}

// A tree parsed once outside the loop; only dump is timed.
void orderedJsonDump(benchmark::State& state) {
    const Json json = parseJson(projectBytes());
    for (auto _ : state) {
        std::string text = json.dump();
        benchmark::DoNotOptimize(text.data());
    }
}

// Keeps the median time of every benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // With aggregates only, runs arrive as mean, median and the like; the median is kept by
    // function name and everything is printed as usual.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv) {
#ifndef NDEBUG
    std::printf("warning: this build is not optimised; configure with -DCMAKE_BUILD_TYPE=Release\n");
#endif
    // Generated before the memory measurement and the registrations, so the forked child inherits
    // the bytes.
    const std::string& bytes = projectBytes();
    const double megabytes = double(bytes.size()) / (1024.0 * 1024.0);
    const Memory memory = decodePeakMemory(bytes);

    // Registered at run time; these names are the keys of reporter.medians.
    for (const auto& [name, function] : std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"simdjson_dom_parse", simdjsonDomParse},
             {"project_decode", projectDecode},
             {"project_encode", projectEncode},
             {"project_decode_through_tree", projectDecodeThroughTree},
             {"nlohmann_parse", nlohmannParse},
             {"ordered_json_dump", orderedJsonDump}}) {
        // Seven repetitions each, only their aggregates reported, the median among them.
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Median of name divided by the simdjson median: 120 ms against 15 ms gives 8.00. Gives -1
    // when either is missing or the reference is 0; operator[] inserts a 0 reference when simdjson
    // did not run.
    const auto ratioTo = [&](const char* name) {
        const double reference = reporter.medians["simdjson_dom_parse"];
        const auto found = reporter.medians.find(name);
        return found == reporter.medians.end() || reference <= 0 ? -1.0 : found->second / reference;
    };
    // 14 geometry and 7 sizing series make 21, plus 6 for each of 4 simulations: 45.
    std::printf("\ngear project: %.2f MB of JSON, %d series of %d points\n", megabytes, 21 + 6 * 4,
                kPointsPerSeries);
    // If the measurement failed, the -1 fields print as negative values.
    std::printf(
        "decode peak memory: %.1f MB above the loaded bytes = %.2fx the JSON size (process peak %.1f MB)\n",
        memory.aboveBaselineMb, memory.aboveBaselineMb / megabytes, memory.processPeakMb);
    std::printf("medians: simdjson DOM parse %.2f ms, decode %.2f ms, encode %.2f ms\n",
                reporter.medians["simdjson_dom_parse"], reporter.medians["project_decode"],
                reporter.medians["project_encode"]);
    std::printf(
        "for comparison: decode through a Json tree %.2fx, nlohmann parse %.2fx, ordered_json dump %.2fx\n",
        ratioTo("project_decode_through_tree"), ratioTo("nlohmann_parse"), ratioTo("ordered_json_dump"));
    std::printf("encode ratio to simdjson: %.2f\n", ratioTo("project_encode"));
    std::printf("decode ratio to simdjson: %.2f\n", ratioTo("project_decode"));
    return 0;
}

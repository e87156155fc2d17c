#include <benchmark/benchmark.h>

#include <string_view>

#include "Course.h"

int main(int argc, char** argv) {
    // The benchmarks start this program again to run a course in a game of its own.
    if (argc > 1 && std::string_view(argv[1]) == bench::kCourseFlag) return bench::RunCourse(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

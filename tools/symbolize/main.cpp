// Names the frames of the stacks in a crash log that the game wrote, from the debug information of the build
// that wrote it.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Symbolizer.h"

int main(int argc, char** argv) {
    std::string path;
    CLI::App parser("Names the frames of the stacks in a crash log (crash_reports.jsonl) of Klondike");
    parser.add_option("log", path, "The log; standard input when none is named")->type_name("FILE");
    CLI11_PARSE(parser, argc, argv);

    std::ifstream file;
    if (!path.empty()) {
        file.open(path);
        if (!file) {
            std::cerr << "symbolize: cannot read " << path << '\n';
            return EXIT_FAILURE;
        }
    }
    // An unnamed log leaves `file` unopened and unused.
    std::istream& log = path.empty() ? std::cin : file;
    // One symbolizer serves the whole log, so reports that share addresses do not start addr2line
    // again for them.
    tools::Symbolizer symbolizer;
    for (std::string line; std::getline(log, line);) {
        const auto report = engine::Json::TryParse(line);
        // Lines that are no JSON object, such as one that was cut short, are passed over and the
        // rest of the log is still read.
        if (!report || !report->IsObject()) continue;
        // Newlines at the end are trimmed below, so that the frames follow the message without a
        // gap.
        std::string message = (*report)["message"].AsString().value_or("");
        while (message.ends_with('\n')) message.pop_back();
        std::cout << (*report)["kind"].AsString().value_or("report") << ": " << message << '\n';
        for (const std::string& frame : symbolizer.Name(platform::CallStack::FromJson((*report)["stack"])))
            std::cout << "    " << frame << '\n';
    }
    return EXIT_SUCCESS;
}

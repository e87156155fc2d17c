#pragma once

#include <iosfwd>

namespace app {

class Driver;

/// Carries out the commands that `drive --help` lists, one a line, until `quit` or the end of `commands`.
/// Empty lines and those that begin with '#' are skipped. Throws `DriverError`, which names the line.
void RunScript(Driver& driver, std::istream& commands, std::ostream& output);

}  // namespace app

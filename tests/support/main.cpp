#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Resources::SetRoot(std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets");
    const int status = RUN_ALL_TESTS();
    engine::Scenes::DestroyAll();
    return status;
}

// The sanitizers ask for these by name. Suppressions name system libraries only, never code of ours.
extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Libraries that were built without the sanitizer synchronise in ways that it cannot see.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "called_from_lib:libcpp-httplib.so\n";
}

// A restart forks, perhaps while a loopback server runs.
const char* __tsan_default_options() {
    return "die_after_fork=0";
}
}

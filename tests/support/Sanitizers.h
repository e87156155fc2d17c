#pragma once

// For the file that holds a program's `main`, and no other.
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
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libpango-1.0.so\n"
           "called_from_lib:libpangocairo-1.0.so\n"
           "called_from_lib:libcairo.so\n"
           "called_from_lib:librsvg-2.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "called_from_lib:libcpp-httplib.so\n";
}

// A restart forks, perhaps while a loopback server runs.
const char* __tsan_default_options() {
    return "die_after_fork=0";
}
}

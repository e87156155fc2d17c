#include "platform/CallStack.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ranges>

namespace platform {
namespace {

constexpr std::size_t kMaxFrames = 48;

struct Frame {
    std::string Function;
    std::string Place;
};

void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
    static backtrace_state* const state = backtrace_create_state(nullptr, true, IgnoreError, nullptr);
    return state;
}

std::string Demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : symbol;
}

int AddAddress(void* data, std::uintptr_t address) {
    auto& addresses = *static_cast<std::vector<std::uintptr_t>*>(data);
    if (address != UINTPTR_MAX) addresses.push_back(address);
    return addresses.size() >= kMaxFrames;
}

int AddFromDebugInfo(void* frames, std::uintptr_t, const char* file, int line, const char* function) {
    if (!function || !file) return 0;
    const std::string place = fmt::format(" ({}:{})", std::filesystem::path(file).filename().string(), line);
    static_cast<std::vector<Frame>*>(frames)->push_back({Demangled(function), place});
    return 0;
}

void AddFromSymbols(void* frames, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) static_cast<std::vector<Frame>*>(frames)->push_back({Demangled(symbol)});
}

/// An address gives several frames where calls were inlined.
void AddFramesAt(std::uintptr_t address, std::vector<Frame>& frames) {
    const std::size_t before = frames.size();
    backtrace_pcinfo(State(), address, AddFromDebugInfo, IgnoreError, &frames);
    if (frames.size() == before) backtrace_syminfo(State(), address, AddFromSymbols, IgnoreError, &frames);
    if (frames.size() == before) frames.push_back({fmt::format("{:#x}", address)});
}

}  // namespace

[[gnu::noinline]] CallStack CallStack::Capture(std::string_view omittedScope) {
    CallStack stack;
    stack.omittedScope_ = omittedScope;
    backtrace_simple(State(), 1, AddAddress, IgnoreError, &stack.addresses_);
    return stack;
}

std::string CallStack::Text() const {
    std::vector<Frame> frames;
    for (const std::uintptr_t address : addresses_) AddFramesAt(address, frames);

    const auto omitted = [this](const Frame& frame) {
        return !omittedScope_.empty() && frame.Function.find(omittedScope_) != std::string::npos;
    };
    std::string text;
    for (const Frame& frame : frames | std::views::drop_while(omitted))
        text += frame.Function + frame.Place + '\n';
    return text;
}

}  // namespace platform

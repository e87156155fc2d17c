/*
 * Turns the command line into `Flags`. Each option that takes a text has a callback that checks it
 * during the parse and stores the result in the device options, so a bad value surfaces as an
 * exception from `ParseFlags`. Requests for the help or the version also arrive as exceptions, but
 * are answered here and give an empty result.
 */
#include "app/Flags.h"

#include <CLI/CLI.hpp>

#include "app/Numbers.h"
#include "platform/desktop/DesktopDevice.h"

namespace app {
namespace {

constexpr int kLongestSide = 8192;

constexpr const char* kDriveHelp = R"(Commands, one a line on standard input:
  wait SECONDS         let virtual time pass
  tap TARGET           press and release
  drag TARGET TARGET   press on the first, move to the second and release
  type TEXT            type into the field that has the keyboard
  wheel NOTCHES        turn the wheel; away from the player is positive
  back                 press the back key
  focus on|off         return to the app or leave it
  size WxH             resize the screen
  tree                 list the visible objects with their texts and rectangles
  shot FILE            save the screen as PNG
  quit                 end the run
A target is an object's name, a shown text, a path such as Parent/Child, or X,Y in pixels from the top left.
Put one that has spaces in double quotes.)";

engine::Insets ParseInsets(const std::string& text) {
    const auto sides = ParseNumbers<float, 4>(text);
    if (!sides || std::ranges::min(*sides) < 0) {
        throw std::runtime_error("'" + text + "' is not a safe area such as 48,0,24,0");
    }
    // The order is clockwise from the top: "48,0,24,0" leaves 48 at the top and 24 at the bottom.
    const auto [top, right, bottom, left] = *sides;
    return {top, right, bottom, left};
}

std::string CheckedUrl(const std::string& text) {
    // Checks only how the text starts, and in lower case; the rest of the address is not looked
    // at.
    if (text.starts_with("http://") || text.starts_with("https://")) return text;
    throw std::runtime_error("'" + text + "' is not an http or https address");
}

// The callbacks keep references to `device` and run during the parse, so it must live until that
// is over.
void AddDeviceFlags(CLI::App& parser, platform::DeviceOptions& device) {
    const auto add = [&](const char* name, const char* value, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    add("--size", "WxH", "The size of the screen",
        [&](const std::string& text) { device.Size = ParseSize(text); });
    add("--safe-area", "T,R,B,L", "The margins that a notch would cover",
        [&](const std::string& text) { device.SafeArea = ParseInsets(text); });
    add("--data-dir", "DIR", "Where progress is kept",
        [&](const std::string& text) { device.DataDir = text; });
    parser.add_flag("--offline", device.Offline, "Play a phone without a connection");
    // This flag and the next set the same value to opposite answers. With neither, the default of
    // the device options stands; giving both is an error.
    parser.add_flag_callback(
        "--eu", [&] { device.Eu = true; }, "Count as a player in the EU");
    parser
        .add_flag_callback(
            "--no-eu", [&] { device.Eu = false; }, "Count as a player outside the EU")
        ->excludes("--eu");
    add("--remote-config", "URL", "The address of the remote configuration",
        [&](const std::string& text) { device.RemoteConfigUrl = CheckedUrl(text); });
}

}  // namespace

glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = ParseNumbers<int, 2>(text, 'x');
    // Takes a lower-case x and whole numbers, as in "540x960". "0x960" fails on the lower bound
    // and "9000x960" on the upper.
    if (!sides || std::ranges::min(*sides) < 1 || std::ranges::max(*sides) > kLongestSide) {
        throw std::runtime_error("'" + text + "' is not a size from 1x1 to 8192x8192");
    }
    return {sides->front(), sides->back()};
}

std::optional<Flags> ParseFlags(Program program, int argc, const char* const* argv) {
    // Declared before the parser, whose options write into it.
    Flags flags;
    CLI::App parser("Klondike solitaire");
    parser.set_version_flag("--version", "Klondike " + platform::DesktopDevice::Version());
    AddDeviceFlags(parser, flags.Device);
    // For the game itself this option is not registered, so the parser rejects `--seed` there as
    // unknown.
    if (program == Program::Drive) {
        parser.description("Plays Klondike without a display, on a virtual clock");
        parser.add_option("--seed", flags.Seed, "The seed of the random generator")->type_name("N");
        parser.footer(kDriveHelp);
    }
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // The parser reports help and version by throwing `CLI::Success`, and `exit` prints the
        // text. Its real errors are not caught here and reach the caller, as they derive from
        // `std::runtime_error`.
        parser.exit(request);
        return std::nullopt;
    }
    return flags;
}

}  // namespace app

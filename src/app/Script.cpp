/*
 * Plays a script of text commands on a `Driver`, one line at a time. A line is split into words,
 * the first word picks an entry of the command table, and the entry's function gets the remaining
 * words once their number is right. Each command runs its frames before the next line is read. The
 * first failure ends the script, with the line's number put before the message.
 */
#include "app/Script.h"

#include <fmt/format.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/Driver.h"
#include "app/Flags.h"
#include "app/Numbers.h"
#include "engine/input/Screen.h"

namespace app {
namespace {

// In seconds, 604800. That is about 36 million frames, which still fits the `int` that counts
// them.
constexpr float kLongestWait = 7 * 24 * 3600;

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    // Quotes keep spaces within a word: `tap "New game"` gives two words, `tap` and `New game`.
    // Inside quotes a backslash escapes the next character.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

float Number(const std::string& text) {
    // The whole text has to be the number, so "5s" fails.
    const auto number = ParseNumbers<float, 1>(text);
    if (!number) throw DriverError("'" + text + "' is not a number");
    return number->front();
}

float Duration(const std::string& text) {
    const float seconds = Number(text);
    if (seconds < 0 || seconds > kLongestWait) throw DriverError("a wait lasts from 0 s to a week");
    return seconds;
}

bool OnOrOff(const std::string& text) {
    if (text != "on" && text != "off") throw DriverError("'" + text + "' is neither on nor off");
    return text == "on";
}

/// Points count from the top left, as in a screenshot.
Driver::Target TargetOf(const std::string& text) {
    // Anything that reads as two numbers is a point, even if a label shows the same text.
    const auto point = ParseNumbers<float, 2>(text);
    if (!point) return text;
    // The driver counts from the bottom: on a screen 960 high, "100,200" becomes (100, 760).
    return engine::Vec2(point->front(), engine::Screen::Size().y - point->back());
}

struct Command {
    std::string_view name;
    // Does not count the name. `Run` checks it before the call, so the functions in the table can
    // index their words without a test.
    std::size_t arguments;
    void (*run)(Driver&, const Words&, std::ostream&);
};

constexpr Command kCommands[] = {
    {"wait", 1, [](Driver& driver, const Words& words, std::ostream&) { driver.Wait(Duration(words[0])); }},
    {"tap", 1, [](Driver& driver, const Words& words, std::ostream&) { driver.Tap(TargetOf(words[0])); }},
    {"drag", 2,
     [](Driver& driver, const Words& words, std::ostream&) {
         driver.Drag(TargetOf(words[0]), TargetOf(words[1]));
     }},
    {"type", 1, [](Driver& driver, const Words& words, std::ostream&) { driver.Type(words[0]); }},
    {"wheel", 1, [](Driver& driver, const Words& words, std::ostream&) { driver.Wheel(Number(words[0])); }},
    {"back", 0, [](Driver& driver, const Words&, std::ostream&) { driver.Back(); }},
    {"focus", 1,
     [](Driver& driver, const Words& words, std::ostream&) { driver.SetFocus(OnOrOff(words[0])); }},
    {"size", 1,
     [](Driver& driver, const Words& words, std::ostream&) {
         const glm::ivec2 size = ParseSize(words[0]);
         driver.Resize(size.x, size.y);
     }},
    {"tree", 0, [](Driver& driver, const Words&, std::ostream& out) { out << driver.Tree() << std::flush; }},
    {"shot", 1, [](Driver& driver, const Words& words, std::ostream&) { driver.SaveScreenshot(words[0]); }},
};

// For a command with one argument, several words are joined by single spaces, so `tap New game`
// works. `drag` takes two and cannot tell where the first ends, so its targets need quotes when
// they have spaces.
void Run(Driver& driver, const std::string& name, Words arguments, std::ostream& output) {
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw DriverError("there is no command '" + name + "'");
    if (!driver.Running()) throw DriverError("the game has quit");
    // A lone argument needs no quotes.
    if (command->arguments == 1 && arguments.size() > 1)
        arguments = {fmt::to_string(fmt::join(arguments, " "))};
    if (arguments.size() != command->arguments) {
        throw DriverError(fmt::format("'{}' takes {} argument(s)", name, command->arguments));
    }
    command->run(driver, arguments, output);
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& output) {
    std::string line;
    // Blank lines and comments are counted too, so the number in a message matches the script's
    // own lines.
    for (int number = 1; std::getline(commands, line); ++number) {
        const Words words = Split(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        // Handled before `Run`, so it also works once the game has ended. It only stops the
        // reading; shutting down is left to the driver's owner.
        if (words[0] == "quit") return;
        // Catches the base class because `ParseSize` throws a plain `std::runtime_error`, which
        // thus gets a line number as well.
        try {
            Run(driver, words[0], {words.begin() + 1, words.end()}, output);
        } catch (const std::runtime_error& failure) {
            throw DriverError(fmt::format("line {}: {}", number, failure.what()));
        }
    }
}

}  // namespace app

/*
 * Turns the argument list into a `CommandLine` and hands it to the caller's `run`. `RunProgram`
 * registers the options that both programs share, then those of the program at hand, and parses.
 * Parsing writes straight into the one `CommandLine` object through references held by the
 * options. Text that needs its own reading goes through a parse function, whose
 * `CLI::ValidationError` ends up as one line on standard error and an exit status.
 */
#include "app/CommandLine.h"

#include <random>

#include <CLI/CLI.hpp>

#include "base/Text.h"
#include "engine/device/Device.h"

namespace Halvex {
namespace {

constexpr int LongestSide = 8192;
constexpr int BadOptionStatus = 2;

// A side that is missing or not a number becomes 0 and fails the same range check: "540x960" gives
// {540, 960}, while "540" and "0x960" are both refused.
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    glm::ivec2 size{0};
    if (sides.size() == 2) size = {ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", LongestSide));
    }
    return size;
}

std::string ParseServerUrl(const std::string& text) {
    if (!Device::IsWebAddress(text)) throw CLI::ValidationError("--server", "expected an http:// or https:// address");
    return text;
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T10:00:00Z");
    return *now;
}

// A relative folder would be found again only by a game started from the same place. One that is not there yet is
// made, but a file, or a link to nowhere, is not a folder to keep progress in.
std::string MakeAbsoluteFolder(std::string& text) {
    std::error_code error;
    // `symlink_status` looks at the link itself and `status` at its target, so a dangling link
    // exists but is no directory. A path where nothing stands passes.
    const bool isOther = !text.empty() && std::filesystem::exists(std::filesystem::symlink_status(text, error)) &&
                         !std::filesystem::is_directory(std::filesystem::status(text, error));
    if (text.empty() || isOther) return "expected a folder";
    // CLI11 lets a validator change the text in place, and takes an empty answer for success and
    // any other for the error message.
    text = std::filesystem::absolute(text).string();
    return "";
}

template <class Field, class Parse>
void AddParsed(CLI::App& app, const char* name, const char* form, const char* help, Field& field, Parse parse) {
    // This runs during `app.parse`, not here, so the field it refers to must live until then.
    const auto read = [&field, parse](const std::string& text) { field = parse(text); };
    app.add_option_function<std::string>(name, read, help)->type_name(form);
}

void AddCommonOptions(CLI::App& app, GameOptions& options) {
    // Set before the option is added, because `capture_default_str` copies the field's present
    // value into the help text.
    options.DataFolder = Device::DefaultDataFolder();
    app.add_option("--data-dir", options.DataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->transform(CLI::Validator(MakeAbsoluteFolder, ""));
    AddParsed(app, "--size", "WxH", "The window's size (default 540x960)", options.WindowSize, ParseSize);
    AddParsed(app, "--server", "URL", "The address of a halvex-server", options.ServerUrl, ParseServerUrl);
    app.add_flag("--online", options.Online, "Play online");
    app.add_option("--identity", options.IdentityName, "The test identity for Facebook and Google")->type_name("NAME");
    app.add_option("--invite", options.InviteLink, "An invite link to open")->type_name("URL");
    app.add_option("--debug-code", options.DebugCode, "The debug panel's entry code, so that it is not asked for")
        ->type_name("CODE");
}

void AddGameOptions(CLI::App& app, CommandLine& line) {
    app.description("Halvex: steer a crowd to the finish. The mouse stands in for the finger.");
    line.Options.Headless = false;
    // The game has no seed option, so each start draws its own; the playtest program keeps the
    // default unless `--seed` is given.
    line.Options.Seed = std::random_device()();
    app.add_flag("--exit-when-loaded", line.ExitWhenLoaded, "Exit after start-up, with status 1 if it logged a fault");
}

void AddPlaytestOptions(CLI::App& app, GameOptions& options) {
    app.description("Halvex without a window: one command a line on standard input, one line of JSON in answer.");
    app.footer(
        "Commands: frames N, down X Y, move X Y, up, tap X Y, type \"TEXT\", key NAME, pause, resume, rate FPS,\n"
        "          set KEY JSON, prefs, state, ui, log, feedback, shot FILE, quit");
    app.add_option("--seed", options.Seed, "The seed of all chance")->type_name("N")->capture_default_str();
    AddParsed(app, "--now", "TIME", "Where the device clock starts (default: the real clock)", options.Now, ParseNow);
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run) {
    CommandLine line;
    CLI::App app("", program == Program::Game ? "halvex" : "halvex-playtest");
    AddCommonOptions(app, line.Options);
    if (program == Program::Game) {
        AddGameOptions(app, line);
    } else {
        AddPlaytestOptions(app, line.Options);
    }

    try {
        app.parse(argc, argv);
        // Inside the `try`, so that an exception from the running program is reported like one
        // from parsing.
        return run(line);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        // Status 2 tells a bad option from a program that started and failed, which gives
        // `EXIT_FAILURE`.
        return dynamic_cast<const CLI::ParseError*>(&error) ? BadOptionStatus : EXIT_FAILURE;
    }
}

}  // namespace Halvex

/*
 * Runs one line of text as a command on the playtest and answers in JSON. Dispatch looks up the
 * first word in three tables: commands that read arguments, commands that take none, and questions
 * that give a report. RunCommand merges the report into the answer, or turns an exception into an
 * error message. A handler can therefore refuse its line by throwing.
 */
#include "playtest/driver/Commands.h"

#include <climits>

#include "base/JsonRecord.h"
#include "engine/device/Preferences.h"
#include "playtest/driver/Arguments.h"
#include "playtest/driver/GameState.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/UiItem.h"

namespace Halvex {
namespace {

// Both ends are allowed: "rate 10" is accepted, while "rate 9" is answered with "expected a whole
// number from 10 to 1000".
constexpr int SlowestRate = 10;
constexpr int FastestRate = 1000;

Key KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> Keys[] = {
        {"Return", Key::Return}, {"Backspace", Key::Backspace}, {"Escape", Key::Escape},
        {"0", Key::Zero},        {"Space", Key::Space},
    };
    for (const auto& [keyName, key] : Keys) {
        if (keyName == name) return key;
    }
    throw std::invalid_argument("expected Return, Backspace, Escape, Space or 0");
}

void Type(Playtest& playtest, Arguments& arguments) {
    // The text is given as JSON so that line breaks and outer spaces can be typed, which a plain
    // line could not carry.
    std::string text = Json::Parse(arguments.Rest("a JSON string")).AsString();
    // Checked before anything is struck, so a refused command types nothing.
    if (!Input::Get().HasTextFocus()) throw std::invalid_argument("no text field has the focus");
    playtest.Strike(std::move(text));
}

void SetPreference(Playtest&, Arguments& arguments) {
    const std::string key = arguments.Word("a key");
    const Json value = Json::Parse(arguments.Rest("a JSON value"));
    // Integers have to be asked about first, because they are numbers as well and would otherwise
    // be stored as floats: 3 goes to SetInt, 3.5 to SetFloat.
    if (value.IsInteger()) {
        Preferences::Get().SetInt(key, FromJson<int>(value));
    } else if (value.IsNumber()) {
        Preferences::Get().SetFloat(key, FromJson<float>(value));
    } else if (value.IsString()) {
        Preferences::Get().SetString(key, value.AsString());
    } else {
        throw std::invalid_argument("expected an integer, a float or a string");
    }
}

Json ReportPreferences(Playtest&) {
    Json all = Json::Object();
    for (const auto& [key, value] : Preferences::Get().All()) {
        // A preference holds one of several types, and visit turns whichever it is into the
        // matching JSON.
        all.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    // Kept under a key of their own, so that a preference called "ok" cannot collide with the
    // answer's.
    return Json::Object({{"prefs", all}});
}

Json ReportLog(Playtest& playtest) {
    Json lines = Json::Array();
    for (const Log::Line& line : playtest.TakeLog()) {
        lines.Add(Json::Object({{"level", Log::LevelName(line.Level)}, {"text", line.Text}, {"filter", line.Filter}}));
    }
    return Json::Object({{"lines", lines}});
}

Json ReportFeedback(Playtest& playtest) {
    const Playtest::Feedback feedback = playtest.TakeFeedback();
    return Json::Object({{"sounds", ToJson(feedback.Sounds)}, {"haptics", ToJson(feedback.Haptics)}});
}

// Each handler must use up the line itself, as Dispatch does not check for leftovers here. Number
// and Position end the line, and Rest takes all of it, which also lets a file name contain spaces.
const std::map<std::string_view, void (*)(Playtest&, Arguments&)> WithArguments{
    {"frames", [](Playtest& playtest, Arguments& line) { playtest.RunFrames(line.Number(0, INT_MAX)); }},
    {"rate", [](Playtest& playtest, Arguments& line) { playtest.SetFrameRate(line.Number(SlowestRate, FastestRate)); }},
    {"down", [](Playtest& playtest, Arguments& line) { playtest.Press(line.Position()); }},
    {"move", [](Playtest& playtest, Arguments& line) { playtest.Move(line.Position()); }},
    {"tap", [](Playtest& playtest, Arguments& line) { playtest.Tap(line.Position()); }},
    {"key", [](Playtest& playtest, Arguments& line) { playtest.Strike(KeyNamed(line.Rest("a key's name"))); }},
    {"shot", [](Playtest& playtest, Arguments& line) { playtest.SaveScreenshot(line.Rest("a file")); }},
    {"plainshot",
     [](Playtest& playtest, Arguments& line) { playtest.SaveScreenshot(line.Rest("a file"), Edges::Plain); }},
    {"type", Type},
    {"set", SetPreference},
};

// Quitting does nothing here: the loop that reads the lines stops by itself, once the answer has
// been written.
const std::map<std::string_view, void (*)(Playtest&)> WithoutArguments{
    {"up", [](Playtest& playtest) { playtest.Release(); }},
    {"pause", [](Playtest& playtest) { playtest.SetPaused(true); }},
    {"resume", [](Playtest& playtest) { playtest.SetPaused(false); }},
    {QuitCommand, [](Playtest&) {}},
};

const std::map<std::string_view, Json (*)(Playtest&)> Questions{
    {"state", [](Playtest& playtest) { return ToJson(GameState::Of(playtest.TheGame())); }},
    {"ui",
     [](Playtest&) {
         // The list is wrapped because RunCommand needs an object whose members it can copy.
         return Json::Object({{"items", ToJson(UiItem::AllVisible())}});
     }},
    {"prefs", ReportPreferences},
    {"log", ReportLog},
    {"feedback", ReportFeedback},
};

Json Dispatch(Playtest& playtest, Arguments arguments) {
    const std::string name = arguments.Word("a command");
    if (WithArguments.contains(name)) {
        WithArguments.at(name)(playtest, arguments);
    } else if (WithoutArguments.contains(name)) {
        // Comes before the handler, so that "pause now" is refused without pausing.
        arguments.End();
        WithoutArguments.at(name)(playtest);
    } else if (Questions.contains(name)) {
        arguments.End();
        return Questions.at(name)(playtest);
    } else {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    }
    // Commands have nothing to report, so their answer is just {"ok": true}.
    return Json::Object();
}

}  // namespace

Json RunCommand(Playtest& playtest, std::string_view line) {
    try {
        const Json report = Dispatch(playtest, Arguments(line));
        Json answer = Json::Object({{"ok", true}});
        // The report's members stand beside "ok": the question "log" is answered with {"ok": true,
        // "lines": [...]}.
        for (const auto& [key, value] : report.AsObject()) answer.Set(key, value);
        return answer;
    } catch (const std::exception& error) {
        // A failed command only costs its own answer, and the next line can still be run.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace Halvex

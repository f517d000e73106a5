/*
 * Takes a command line apart from the front, with the unread part held in _rest. Word removes one
 * word and the blanks after it, and Rest takes everything. All refusals go through Refuse, which
 * names what was expected.
 */
#include "playtest/driver/Arguments.h"

#include <stdexcept>
#include <utility>

#include "base/Text.h"

namespace Halvex {
namespace {

constexpr float FarthestCoordinate = 1e6f;

[[noreturn]] void Refuse(std::string_view expected) {
    throw std::invalid_argument(fmt::format("expected {}", expected));
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string Arguments::Word(std::string_view expected) {
    if (_rest.empty()) Refuse(expected);
    std::string word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

std::string Arguments::Rest(std::string_view expected) {
    if (_rest.empty()) Refuse(expected);
    return std::exchange(_rest, {});
}

int Arguments::Number(int least, int most) {
    const std::string expected = fmt::format("a whole number from {} to {}", least, most);
    const std::optional<int> number = ParseInt(Rest(expected));
    if (!number || *number < least || *number > most) Refuse(expected);
    return *number;
}

Vec2 Arguments::Position() {
    // The braces matter: they guarantee evaluation from left to right, so that X is read before Y.
    // Parentheses would not.
    const Vec2 position{Coordinate(), Coordinate()};
    End();
    return position;
}

void Arguments::End() const {
    if (!_rest.empty()) Refuse(fmt::format("the end of the line, found \"{}\"", _rest));
}

float Arguments::Coordinate() {
    constexpr std::string_view Expected = "X and Y in pixels";
    const std::optional<float> value = ParseFloat(Word(Expected));
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!value || !(std::abs(*value) <= FarthestCoordinate)) Refuse(Expected);
    return *value;
}

}  // namespace Halvex

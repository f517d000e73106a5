/*
 * Reads JSON text into a tree of values and writes such a tree back, with nlohmann's parser and
 * serializer behind it. Reading runs from Parse through the events of JsonBuilder, which stacks
 * the containers still open and hands a finished one to its parent. Writing copies the tree into
 * an ordered nlohmann value and dumps that. The typed getters go through As, which throws
 * JsonError on a mismatch.
 */
#include "base/Json.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Halvex {

/// Builds a value from the parser's events, so that nesting is refused before it can exhaust the stack.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json Root;

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(int64_t value) override { return Place(value); }
    bool number_unsigned(uint64_t value) override {
        // Whole numbers are held as int64_t. 9223372036854775808, one above its largest, becomes a
        // fraction here instead of turning negative.
        return value <= INT64_MAX ? Place(value) : Place(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Place(value); }
    bool string(std::string& text) override { return Place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The null is a placeholder that Place fills when the value arrives. No earlier member of
        // the same name is looked for, so a repeated key gives two members, and Find returns the
        // first.
        std::get<Json::Members>(_open.back()._value).emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The parser quotes the text that it last read, which may be a secret.
        const std::string message = error.what();
        // Skips nlohmann's bracketed exception name. Without a "; last read" part, npos minus
        // start still exceeds what is left, so substr keeps the whole rest.
        const size_t start = message.find("] ") + 2;
        // Parse ignores what the parser returns, so a failure has to leave as an exception.
        throw JsonError(message.substr(start, message.find("; last read") - start));
    }

private:
    bool Place(Json value) {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(value));
        } else {
            std::get<Json::Members>(_open.back()._value).back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // With 32 containers open, the 33rd is refused before it is pushed.
        if (_open.size() == Json::MaxDepth) throw JsonError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        // Popped before placing, so that Place sees the parent, or an empty stack when this was
        // the root.
        _open.pop_back();
        return Place(std::move(container));
    }

    std::vector<Json> _open;
};

namespace {

nlohmann::ordered_json ForWriting(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    // Asked before IsNumber, which also accepts whole numbers: by way of double, 5 would be
    // written as 5.0 and large values would lose digits.
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        nlohmann::ordered_json::array_t items;
        for (const Json& item : value.AsArray()) items.push_back(ForWriting(item));
        return items;
    }
    if (value.IsObject()) {
        nlohmann::ordered_json::object_t members;
        members.reserve(value.AsObject().size());
        for (const auto& [key, member] : value.AsObject()) members.emplace_back(key, ForWriting(member));
        return members;
    }
    return nullptr;
}

std::string Write(const Json& value, int indent) {
    // The default handler would throw on bytes that are not UTF-8. An indent of -1 keeps
    // everything on one line.
    return ForWriting(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// The parts are kept beside the joined message so that Inside can lengthen the place without
// repeating the problem.
JsonError::JsonError(const std::string& problem, const std::string& place)
    : std::runtime_error(place.empty() ? problem : place + ": " + problem), _problem(problem), _place(place) {}

JsonError JsonError::Inside(const std::string& step) const {
    // "Items" around "[2].Name" gives "Items[2].Name", and "[2]" around "Name" gives "[2].Name": a
    // dot goes only before a key.
    return JsonError(_problem, step + (_place.empty() || _place.starts_with('[') ? "" : ".") + _place);
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would become a boolean, since a pointer converts to bool before
// it converts to a string_view.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Json::Json(float value) : _value(0.0) {
    const std::string text = fmt::to_string(value);
    // The value starts as 0.0 so that std::get finds a double to fill.
    std::from_chars(text.data(), text.data() + text.size(), std::get<double>(_value));
}

Json Json::Array(Items items) {
    Json array;
    array._value = std::move(items);
    return array;
}

Json Json::Object() {
    Json object;
    object._value = Members();
    return object;
}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object;
    object._value = Members(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

// The text "null" parses, so it gives a null value and not an empty optional.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Compact() const {
    return Write(*this, -1);
}

std::string Json::Indented() const {
    return Write(*this, 2);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Items>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

template <class Kind>
const Kind& Json::As(std::string_view expected) const {
    if (const Kind* value = std::get_if<Kind>(&_value)) return *value;
    // Indexed by the variant's index, so the order must follow the alternatives of _value: a
    // string has index 4, "a text".
    constexpr std::string_view Kinds[] = {"null",   "a boolean", "a whole number", "a fraction",
                                          "a text", "a list",    "an object"};
    throw JsonError(fmt::format("expected {}, found {}", expected, Kinds[_value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInteger() const {
    return As<int64_t>("a whole number");
}

double Json::AsNumber() const {
    // Whole numbers are converted, but AsInteger does not do the reverse: 3.0 is parsed as a
    // fraction and refused there.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Items& Json::AsArray() const {
    return As<Items>("a list");
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

// A missing key, an explicit null and a value that is no object look alike here, so lookups can be
// chained. Use Find to tell a missing member from a null one.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

// A replaced member keeps its position, and a new one goes last. On anything but an object, a null
// included, Find gives nothing and AsObject throws. The casts only lift the const that those
// getters add, as this method is not const.
Json& Json::Set(std::string_view key, Json value) {
    if (const Json* member = Find(key)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        const_cast<Members&>(AsObject()).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json item) {
    const_cast<Items&>(AsArray()).push_back(std::move(item));
    return *this;
}

// The kinds must match too, so 1 and 1.0 differ, and so do objects with the same members in
// another order.
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

}  // namespace Halvex

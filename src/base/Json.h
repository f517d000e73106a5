#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Halvex {

/// Text that is not JSON, or a value of the wrong shape. Says where, and what was expected.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& place = {});

    /// The same error as seen from one level further out; `step` is a key, or an index in brackets.
    JsonError Inside(const std::string& step) const;

private:
    std::string _problem;
    std::string _place;
};

/// A JSON value. Objects keep the order of their members. The parser behind it is slow to compile, so it stays in
/// Json.cpp.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    static constexpr size_t MaxDepth = 32;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    Json(double value);
    Json(float value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<int64_t>(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(Items items = {});
    static Json Object();
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members);

    /// Throws `JsonError`, also for nesting beyond `MaxDepth`.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Bytes that are not UTF-8 are written as replacement characters.
    std::string Compact() const;
    std::string Indented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws `JsonError` for a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Items& AsArray() const;
    const Members& AsObject() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member of an object.
    Json& Set(std::string_view key, Json value);
    /// Appends to an array.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Items, Members> _value;
};

}  // namespace Halvex

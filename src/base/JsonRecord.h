#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "base/Json.h"

/// Makes a struct a JSON record whose keys are its field names. A record with other keys, or with required ones,
/// writes the method itself:
///
///     void Describe(JsonFields& fields) { fields.Required("id", Id)("data", Data); }
#define HALVEX_JSON_FIELDS(...)                   \
    void Describe(::Halvex::JsonFields& fields) { \
        fields.Named(#__VA_ARGS__, __VA_ARGS__);  \
    }

namespace Halvex {

/// What to make of a key that no field takes, or an enumeration number without a name: records from outside may be
/// newer than we are, while in our own data files either is a typing mistake.
enum class JsonStrictness { Lenient, Strict };

/// Specialise with static `Json Write(const T&)` and `void Read(const Json&, T&)` for a type that is no record.
template <class T>
struct JsonCodec;

/// Takes records, booleans, numbers, texts, named enumerations, date-times, `Json`, and optionals, shared pointers,
/// lists, sets and maps of these.
template <class T>
Json ToJson(const T& value);

/// Reads into `value`, or throws `JsonError`. A missing key leaves its field as it is. A null empties an optional, a
/// pointer or a text, and leaves a record or a container as it is.
template <class T>
void ReadJson(const Json& json, T& value, JsonStrictness strictness = JsonStrictness::Lenient);

/// Carries one record's single list of fields to or from JSON.
class JsonFields {
public:
    /// For writing.
    JsonFields();
    /// For reading.
    JsonFields(const Json& source, JsonStrictness strictness);

    template <class T>
    JsonFields& operator()(std::string_view key, T& field) {
        Carry(key, &field, &CarrierOf<T>);
        return *this;
    }

    template <class T>
    JsonFields& Required(std::string_view key, T& field) {
        Require(key);
        return (*this)(key, field);
    }

    template <class... Fields>
    void Named(std::string_view commaSeparatedKeys, Fields&... fields) {
        ((*this)(TakeKey(commaSeparatedKeys), fields), ...);
    }

    /// While reading, refuses a field that was read but makes no sense: `Check("Width", Width > 0, "a width above 0")`.
    JsonFields& Check(std::string_view key, bool sound, std::string_view expected);

    Json TakeWritten() { return std::move(_written); }
    void FinishReading() const;

private:
    // Erasing the field's type keeps the code that each record instantiates small.
    struct Carrier {
        Json (*Write)(const void* field);
        void (*Read)(const Json& json, void* field, JsonStrictness strictness);
    };

    template <class T>
    static constexpr Carrier CarrierOf{[](const void* field) { return ToJson(*static_cast<const T*>(field)); },
                                       [](const Json& json, void* field, JsonStrictness strictness) {
                                           ReadJson(json, *static_cast<T*>(field), strictness);
                                       }};

    static std::string_view TakeKey(std::string_view& commaSeparatedKeys);
    void Carry(std::string_view key, void* field, const Carrier* carrier);
    void Require(std::string_view key) const;

    const Json* _source = nullptr;
    JsonStrictness _strictness = JsonStrictness::Lenient;
    std::vector<std::string> _knownKeys;
    Json _written;
};

namespace JsonDetail {

template <class T>
concept Record = requires(T record, JsonFields fields) { record.Describe(fields); };
template <class T>
concept HasCodec = requires { sizeof(JsonCodec<T>); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Dictionary = requires { typename T::mapped_type; };

int64_t ReadInteger(const Json& json, int64_t smallest, int64_t largest);
float ReadFloat(const Json& json);
int ReadEnum(const Json& json, const EnumTable& table, JsonStrictness strictness);
DateTime ReadDateTime(const Json& json);
void ReadItems(const Json& json, const std::function<void(const Json& item)>& read);
void ReadMembers(const Json& json, const std::function<void(const std::string& key, const Json& member)>& read);
void ReadDataFile(const std::filesystem::path& file, const std::function<void(const Json& root)>& read);

}  // namespace JsonDetail

template <class T>
T FromJson(const Json& json, JsonStrictness strictness = JsonStrictness::Lenient) {
    T value{};
    ReadJson(json, value, strictness);
    return value;
}

/// Throws `JsonError` for a text that is not JSON, is a bare null, or has the wrong shape.
template <class T>
T ParseRecord(std::string_view text) {
    const Json json = Json::Parse(text);
    if (json.IsNull()) throw JsonError("expected a record, found null");
    return FromJson<T>(json);
}

/// Reads one of the game's own data files, strictly. The `JsonError` names the file, the place and what was expected.
template <class T>
T LoadDataFile(const std::filesystem::path& file) {
    T value{};
    JsonDetail::ReadDataFile(file, [&value](const Json& root) { ReadJson(root, value, JsonStrictness::Strict); });
    return value;
}

template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (HasCodec<T>) {
        return JsonCodec<T>::Write(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (Optional<T> || Shared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Record<T>) {
        JsonFields fields;
        const_cast<T&>(value).Describe(fields);
        return fields.TakeWritten();
    } else if constexpr (Dictionary<T>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value) object.Set(ToJson(key).AsString(), ToJson(member));
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) array.Add(ToJson(item));
        return array;
    }
}

template <class T>
void ReadJson(const Json& json, T& value, JsonStrictness strictness) {
    using namespace JsonDetail;
    if constexpr (HasCodec<T>) {
        JsonCodec<T>::Read(json, value);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsNumber();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsNull() ? std::string() : json.AsString();
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(json, NamesOf(value), strictness));
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDateTime(json);
    } else if constexpr (Optional<T>) {
        value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json, strictness));
    } else if constexpr (Shared<T>) {
        using Element = std::remove_const_t<typename T::element_type>;
        value = json.IsNull() ? nullptr : std::make_shared<Element>(FromJson<Element>(json, strictness));
    } else if (json.IsNull() && strictness == JsonStrictness::Lenient) {
        return;
    } else if constexpr (Record<T>) {
        JsonFields fields(json, strictness);
        value.Describe(fields);
        fields.FinishReading();
    } else if constexpr (Dictionary<T>) {
        value.clear();
        ReadMembers(json, [&](const std::string& name, const Json& member) {
            auto key = FromJson<typename T::key_type>(name, strictness);
            auto mapped = FromJson<typename T::mapped_type>(member, strictness);
            if constexpr (requires { value.Set(key, std::move(mapped)); }) {
                value.Set(std::move(key), std::move(mapped));
            } else {
                value.insert_or_assign(std::move(key), std::move(mapped));
            }
        });
    } else {
        value.clear();
        ReadItems(json, [&](const Json& item) {
            value.insert(value.end(), FromJson<typename T::value_type>(item, strictness));
        });
    }
}

}  // namespace Halvex

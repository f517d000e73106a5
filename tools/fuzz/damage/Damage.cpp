/*
 * Damages JSON and plain texts for the fuzzers, with all choices drawn from the given dice.
 * Damaged counts the values in a tree, picks one by its number and rebuilds the tree with that one
 * changed. DamagedText does this for a text that parses, and otherwise swaps the text or harms its
 * bytes. The two call each other, since a string in the tree can hold JSON itself.
 */
#include "fuzz/damage/Damage.h"

#include <climits>

#include "base/DateTime.h"

namespace Halvex {
namespace {

Json AwkwardNumber(Dice& dice) {
    const Json numbers[] = {0,       1,       -1,        2,         7,   40,    99,   1000,
                            INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, 0.5, 1e-30, 3e38, -3e38};
    return dice.Pick(numbers);
}

std::string AwkwardDate(Dice& dice) {
    return dice.OneIn(2) ? "0001-01-01T00:00:00Z" : "9999-12-31T23:59:59.9999999Z";
}

Json AnyValue(Dice& dice) {
    const Json values[] = {nullptr,       true,           AwkwardNumber(dice),  AwkwardText(dice),
                           Json::Array(), Json::Object(), Json::Array({Json()})};
    return dice.Pick(values);
}

// Containers count as well as what they hold, but keys do not: [1, {"a": 2}] gives 4. ReplaceOne
// must visit the same values, or the number drawn would miss.
size_t ValueCount(const Json& json) {
    size_t count = 1;
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) count += ValueCount(item);
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.AsObject()) count += ValueCount(member);
    }
    return count;
}

// With the second item of [1, 2, 3] drawn, the result is [1, 3] or [1, 2, 3, 2].
Json WithAnItemDroppedOrRepeated(Json::Items items, Dice& dice) {
    if (items.empty()) return Json::Array({AnyValue(dice)});
    const auto item = items.begin() + static_cast<ptrdiff_t>(dice.Index(items.size()));
    if (dice.OneIn(2)) {
        items.erase(item);
    } else {
        items.push_back(Json(*item));
    }
    return Json::Array(std::move(items));
}

Json WithAMemberDropped(const Json::Members& members, Dice& dice) {
    const size_t dropped = dice.Index(members.size());
    Json object = Json::Object();
    for (size_t i = 0; i < members.size(); ++i) {
        if (i != dropped) object.Set(members[i].first, members[i].second);
    }
    return object;
}

Json Replacement(const Json& json, Dice& dice) {
    // Null has no kind worth keeping, so it can become anything; other values do so one time in
    // five.
    if (json.IsNull() || dice.OneIn(5)) return AnyValue(dice);
    if (json.IsBool()) return !json.AsBool();
    if (json.IsNumber()) return AwkwardNumber(dice);
    if (json.IsArray()) return WithAnItemDroppedOrRepeated(json.AsArray(), dice);
    if (json.IsObject()) return WithAMemberDropped(json.AsObject(), dice);

    const std::string& text = json.AsString();
    if (text.starts_with('{') || text.starts_with('[')) return DamagedText(text, dice);
    // A date stays a date, so that it gets past the parser and reaches the code that reckons with
    // it.
    return DateTime::Parse(text) ? AwkwardDate(dice) : AwkwardText(dice);
}

/// Counts `valuesToPass` down through the tree, and replaces the value at which it runs out.
Json ReplaceOne(const Json& json, ptrdiff_t& valuesToPass, Dice& dice) {
    // The count is shared by the whole walk. For [1, 2] and a count of 2, the array and the 1 are
    // passed and the 2 is replaced. After that the count is negative, so nothing else is touched.
    if (valuesToPass-- == 0) return Replacement(json, dice);
    if (json.IsArray()) {
        Json array = Json::Array();
        for (const Json& item : json.AsArray()) array.Add(ReplaceOne(item, valuesToPass, dice));
        return array;
    }
    if (!json.IsObject()) return json;
    Json object = Json::Object();
    for (const auto& [key, member] : json.AsObject()) object.Set(key, ReplaceOne(member, valuesToPass, dice));
    return object;
}

}  // namespace

std::string AwkwardText(Dice& dice) {
    const std::string texts[] = {"",
                                 " ",
                                 "-1",
                                 "99999999999999999999",
                                 "{0} {} {9 %s",
                                 "<b><color=#f0>&amp <size=9999>x</i",
                                 "../../x",
                                 "' OR 1=1; --",
                                 "one\ntwo\r\n\tthree",
                                 "👨‍👩‍👧 привет 你好",
                                 "\u202Eمرحبا\u0301\u0301",
                                 "\xFF\xC3",
                                 std::string("a\0b", 3),
                                 std::string(700, 'W')};
    return dice.Pick(texts);
}

Json Damaged(const Json& json, Dice& dice) {
    // The number drawn is below the count, so one value is certain to be hit; 0 is the root
    // itself.
    auto valuesToPass = static_cast<ptrdiff_t>(dice.Index(ValueCount(json)));
    return ReplaceOne(json, valuesToPass, dice);
}

std::string DamagedText(std::string_view text, Dice& dice) {
    if (text.empty()) return AwkwardText(dice);
    const std::optional<Json> json = Json::TryParse(text);
    // Four in five JSON texts are damaged as values and the rest fall through to the bytes below.
    // Of the other texts, half are replaced whole.
    if (json && !dice.OneIn(5)) return Damaged(*json, dice).Compact();
    if (!json && dice.OneIn(2)) return DateTime::Parse(text) ? AwkwardDate(dice) : AwkwardText(dice);

    std::string bytes(text);
    const size_t place = dice.Index(bytes.size());
    // Keeps what stands before the place, which leaves an empty text when the place is 0.
    if (dice.OneIn(2)) return bytes.substr(0, place);
    bytes[place] = static_cast<char>(dice.Next());
    return bytes;
}

}  // namespace Halvex

/*
 * Checks the basic value types: text, Base64, dates, rotations and colours. Most tests compare
 * literal inputs with literal results, chosen at the edges where a rule changes: a surrogate pair,
 * a missing pad, the last representable instant, opposite directions. Conversions that have an
 * inverse are also run both ways.
 */
#include <gmock/gmock.h>

#include "base/Base64.h"
#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Math.h"
#include "base/Text.h"

namespace Halvex {
namespace {

using namespace std::chrono_literals;

TEST(Text, LengthsAndCutsCountUtf16UnitsAndNeverSplitACharacter) {
    EXPECT_EQ(Utf16Length("aж語😀"), 5);
    // The units are 1 + 1 + 1 + 2, so a cut at 4 would fall inside the emoji's pair and the whole
    // emoji is left out.
    EXPECT_EQ(Utf16Prefix("aж語😀", 4), "aж語");
    EXPECT_EQ(Utf16Prefix("aж語😀", 5), "aж語😀");
    EXPECT_EQ(ToUpper("żółw ж"), "ŻÓŁW Ж");
    EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
}

TEST(Text, EveryUnicodeSpaceIsTrimmedAndNothingElse) {
    const std::u32string spaces =
        U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008"
        U"\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    // The space inside the text must survive, since trimming works on the ends alone.
    for (const char32_t space : spaces) {
        const std::string text = EncodeUtf8(std::u32string(1, space));
        EXPECT_EQ(Trim(text + "a" + text + "b" + text), "a" + text + "b") << static_cast<int>(space);
        EXPECT_TRUE(IsBlank(text + text)) << static_cast<int>(space);
    }
    EXPECT_TRUE(IsBlank(""));
    // These look empty or act as separators but don't count as spaces, so a text made of one of
    // them isn't blank.
    for (const char* text : {"\u200B", "\u180E", "\uFEFF", "_", "\u3164"}) EXPECT_FALSE(IsBlank(text)) << text;
}

TEST(Text, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(ValidUtf8("a\xFFz"), "a�z");
    // One replacement stands for each bad byte, not for each broken sequence: two bytes give two,
    // and the surrogate's three bytes below give three.
    EXPECT_EQ(ValidUtf8("\xE8\xAA"), "��") << "cut short";
    EXPECT_EQ(ValidUtf8("\xC0\x80"), "��") << "longer than it needs to be";
    EXPECT_EQ(ValidUtf8("\xED\xA0\x80"), "���") << "a surrogate";
}

TEST(Text, FilledValuesAreNeverReadAsAPattern) {
    // The text put in for {0} is itself "{1}" and stays as it is, which a second pass over the
    // result would break. {2} has no value and is kept.
    EXPECT_EQ(Fill("{1} {0} {2} {x} {", "{1}", 7), "7 {1} {2} {x} {");
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesOtherText) {
    // Lengths of 0, 1, 2 and 6 bytes cover no padding, two signs, one sign and full groups.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"😀ok", "8J+YgG9r"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Z g="}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(DateTime, ReadsAndWritesIso8601FromYearOne) {
    // Half past midnight at +01:00 is 23:30 UTC on the day before, here also the year before.
    // Fractions keep seven digits and lose trailing zeros, and a time that would pass the year
    // 9999 in UTC stops at the last instant.
    for (const auto& [text, utc] : {std::pair{"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
                                    {"2024-02-29", "2024-02-29T00:00:00Z"},
                                    {"2030-01-01T00:30:10.120000099+01:00", "2029-12-31T23:30:10.12Z"},
                                    {"9999-12-31T23:59:59.9999999-05:00", "9999-12-31T23:59:59.9999999Z"}}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), utc);
    }
    for (const char* text : {"", "null", "2023-02-29", "0000-01-01", "2030-01-01T24:00:00", "2030-01-01T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // 90 seconds after the epoch is 00:01:30, and an hour and a half earlier is 22:31:30 on the
    // previous day.
    EXPECT_EQ(DateTime::FromUnix(90s).ToRoundTripString(-90min), "1969-12-31T22:31:30.0000000-01:30");
    EXPECT_EQ(DateTime::FromUnix(47h).Date(), DateTime::FromUnix(24h));
}

TEST(Math, RotationsFollowTheWorldAxes) {
    EXPECT_NEAR((Euler(0, 90, 0) * Axis::Forward).x, 1, 1e-5);
    EXPECT_NEAR((Euler(90, 0, 0) * Axis::Forward).y, -1, 1e-5);
    EXPECT_NEAR(glm::distance(EulerAngles(Euler(20, -130, 75)), Vec3(20, -130, 75)), 0, 1e-3);
    // Up leaves the roll of a look rotation open, and the direction opposite to forward leaves the
    // turning axis open, so both need a fallback that still lands on the direction.
    for (const Vec3& direction : {Vec3(0.6f, 0, -0.8f), Axis::Up, -Axis::Forward}) {
        EXPECT_NEAR(glm::distance(LookRotation(direction) * Axis::Forward, direction), 0, 1e-5);
        EXPECT_NEAR(glm::distance(FromToRotation(Axis::Forward, direction) * Axis::Forward, direction), 0, 1e-5);
    }
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, -Axis::Forward, Axis::Up), 180);
}

TEST(Color, SurvivesTheTripThroughHsv) {
    // The last value is a grey, which has no hue to carry through the conversion.
    for (const uint32_t rgb : {0x2F9BFFu, 0xFF4757u, 0x4CD964u, 0x808080u}) {
        const Color error = Color::FromHsv(Color::Hex(rgb).ToHsv()) - Color::Hex(rgb);
        EXPECT_NEAR(glm::length(Vec3(error.R, error.G, error.B)), 0, 1e-5);
    }
}

}  // namespace
}  // namespace Halvex

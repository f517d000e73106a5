/*
 * Lets vectors and colours be stored as JSON, by specialising `JsonCodec` with a matching `Write`
 * and `Read` for each.
 */
#pragma once

#include "base/Color.h"
#include "base/JsonRecord.h"
#include "base/Math.h"

namespace Halvex {

/// A vector is a list of its numbers.
template <int Size>
struct JsonCodec<glm::vec<Size, float>> {
    static Json Write(const glm::vec<Size, float>& vector) {
        Json numbers = Json::Array();
        for (int axis = 0; axis < Size; ++axis) numbers.Add(vector[axis]);
        return numbers;
    }

    static void Read(const Json& json, glm::vec<Size, float>& vector) {
        // The length is checked before any axis is written, so a list of another length leaves the
        // vector as it was.
        if (json.AsArray().size() != Size) throw JsonError("expected a list of " + std::to_string(Size) + " numbers");
        for (int axis = 0; axis < Size; ++axis) vector[axis] = FromJson<float>(json.AsArray()[axis]);
    }
};

/// A colour is "#RRGGBB" or "#RRGGBBAA".
template <>
struct JsonCodec<Color> {
    static Json Write(const Color& color);
    static void Read(const Json& json, Color& color);
};

}  // namespace Halvex

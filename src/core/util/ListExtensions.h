/*
 * Swaps and shuffles the elements of any indexable list in place.
 */
#pragma once

#include <utility>

#include "engine/Chance.h"

namespace Halvex::ListExtensions {

template <class List>
void Swap(List& list, size_t i, size_t j) {
    std::swap(list[i], list[j]);
}

/// Every order is equally likely.
template <class List>
void Shuffle(List& list) {
    Random random(Chance::ForEffects().Next());
    // Position i draws from itself and those after it, so earlier picks stay put.
    for (size_t i = 0; i < list.size(); ++i) Swap(list, i, i + random.Index(list.size() - i));
}

}  // namespace Halvex::ListExtensions

// A whole number read from a text the way atoi reads it (blanks, one sign,
// digits up to the first other byte; 0 without digits), but held to the
// range of int where atoi's result would be undefined.
#pragma once

#include <climits>
#include <cstdlib>

inline int WholeNumber(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// For test helpers that hand out what they looked up: the object, or an error naming what
// is missing, thrown so that the test fails at that point instead of crashing on a null.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

template <class T>
T& Must(T* found, std::string_view what) {
    if (found == nullptr) {
        throw std::runtime_error("missing: " + std::string(what));
    }
    return *found;
}

/*
 * Builds the error for a dereferenced null handle, with the type's name in readable form.
 */
#include "engine/core/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free; on failure
    // the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

void ThrowDeadHandle(const std::type_info& type, bool everSet) {
    throw std::logic_error("dereferenced a Handle<" + ReadableName(type) + "> whose object " +
                           (everSet ? "was destroyed" : "was never set"));
}

} // namespace engine

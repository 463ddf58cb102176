// The frame loop's guard around game callbacks and routine steps.
// An exception escaping a callback is logged with the component and object names and
// the loop goes on, as players expect of a shipped game; tests can make it fatal.
// Content errors are never swallowed: they stop the game with their message.
#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Component;

class Guard {
public:
    // Logs (or rethrows, when fatal or a content error) an exception that left `what`
    // of the given component.
    static void Report(std::exception_ptr error, const Component* component, std::string_view what);
    static void SetFatal(bool fatal);
    static bool IsFatal();

    template <class F>
    static void Call(const Component* component, std::string_view what, F&& f) {
        try {
            f();
        } catch (...) {
            Report(std::current_exception(), component, what);
        }
    }
};

} // namespace engine

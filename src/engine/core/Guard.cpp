/*
 * Turns an exception that left a callback into one log line, or throws it on to the caller.
 */
#include "engine/core/Guard.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <string>

namespace engine {
namespace {
bool g_fatal = false;
}

void Guard::SetFatal(bool fatal) {
    g_fatal = fatal;
}
bool Guard::IsFatal() {
    return g_fatal;
}

void Guard::Report(std::exception_ptr error, const Component* component, std::string_view what) {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const ContentError&) {
        // Comes before the fatal check, so content errors get out in either mode.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    if (g_fatal) {
        std::rethrow_exception(error);
    }
    // For example "exception in Door.Open of 'Gate': no key"; without a component it is "exception
    // in Open: no key".
    std::string line = "exception in ";
    if (component) {
        line += component->TypeName();
        line += '.';
    }
    line += what;
    if (component && component->GetGameObject()) {
        line += " of '" + component->GetGameObject()->Name() + "'";
    }
    line += ": " + message;
    Log::Error(line);
}

} // namespace engine

/*
 * Walks the loaded shared objects and pins those whose path contains /dri/.
 */
#include "support/GlDrivers.h"

#include <dlfcn.h>
#include <link.h>
#include <string_view>

void PinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::string_view(info->dlpi_name).find("/dri/") != std::string_view::npos) {
                // RTLD_NOLOAD opens just what is already loaded, and RTLD_NODELETE keeps it mapped
                // after later closes.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

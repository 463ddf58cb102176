// A child program for the preference store tests: writes to a store in its own process.
//   pref_writer <file> set (int|float|string) <key> <value> ...   writes the values, saves, exits 0
//   pref_writer <file> burst <frames>   writes "frame", "a" and "s" every frame and prints each
//                                       committed frame number on its own line
#include "engine/platform/PrefStore.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace {

template <typename T>
bool Parse(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int WriteValues(engine::PrefStore& store, int count, char** args) {
    if (count % 3 != 0) {
        return 2;
    }
    for (int i = 0; i < count; i += 3) {
        const std::string_view kind = args[i];
        const std::string_view key = args[i + 1];
        const std::string_view text = args[i + 2];
        if (kind == "int") {
            int value = 0;
            if (!Parse(text, value)) {
                return 2;
            }
            store.SetInt(key, value);
        } else if (kind == "float") {
            float value = 0.0f;
            if (!Parse(text, value)) {
                return 2;
            }
            store.SetFloat(key, value);
        } else if (kind == "string") {
            store.SetString(key, text);
        } else {
            return 2;
        }
    }
    store.Save();
    return 0;
}

int Burst(engine::PrefStore& store, std::string_view framesText) {
    int frames = 0;
    if (!Parse(framesText, frames)) {
        return 2;
    }
    for (int frame = 1; frame <= frames; ++frame) {
        store.SetInt("frame", frame);
        store.SetInt("a", frame * 2);
        store.SetString("s", std::to_string(frame));
        store.EndFrame();
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pref_writer <file> set|burst ...\n");
        return 2;
    }
    engine::PrefStore store(argv[1]);
    const std::string_view mode = argv[2];
    if (mode == "set") {
        return WriteValues(store, argc - 3, argv + 3);
    }
    if (mode == "burst" && argc == 4) {
        return Burst(store, argv[3]);
    }
    return 2;
}

// What kind of build is running: a development build (the debug preset) collects
// development logs; a shipped build does not. Tests switch it to check both.
#pragma once

namespace engine {

class Application {
public:
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
};

} // namespace engine

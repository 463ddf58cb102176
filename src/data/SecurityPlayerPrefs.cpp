#include "data/SecurityPlayerPrefs.h"

#include "engine/Engine.h"
#include "frame/context/GameContext.h"

namespace {
engine::PrefStore& Store() {
    return GameContext::Current().Engine().Prefs();
}
} // namespace

bool SecurityPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void SecurityPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void SecurityPlayerPrefs::Save() {
    Store().Save();
}

/*
 * Passes reads and writes to the preference store of the current GameContext. Reads go through the
 * Find methods, where Checked tells an absent key from one holding another kind of value and logs
 * the latter; the Get methods then put the caller's default in place of either. Setters change the
 * store without calling its Save, which is a separate step for the caller.
 */
#include "data/SecurityPlayerPrefs.h"

#include "data/StoredValue.h"
#include "engine/Engine.h"
#include "frame/context/GameContext.h"

#include <sstream>

namespace {

// The store is looked up on each call, so a change of context takes effect at once.
engine::PrefStore& Store() {
    return GameContext::Current().Engine().Prefs();
}

// The stored value of a key as the damage log line shows it, whatever its kind.
std::string StoredText(std::string_view key) {
    // Asks the store directly: FindString of SecurityPlayerPrefs would call Checked and come back
    // here.
    if (std::optional<std::string> text = Store().FindString(key)) {
        return *text;
    }
    if (const std::optional<int> number = Store().FindInt(key)) {
        return std::to_string(*number);
    }
    std::ostringstream text;
    text << Store().FindFloat(key).value_or(0.0f);
    return text.str();
}

// A key that holds a value of another kind than the reader's is damaged.
template <class T>
std::optional<T> Checked(std::string_view key, std::optional<T> value) {
    // A text "abc" read as a number finds no int while its key exists, so it is logged; an absent
    // key passes silently.
    if (!value && Store().HasKey(key)) {
        StoredValue::LogDamaged(key, StoredText(key));
    }
    return value;
}

} // namespace

std::optional<int> SecurityPlayerPrefs::FindInt(std::string_view key) {
    return Checked(key, Store().FindInt(key));
}
std::optional<float> SecurityPlayerPrefs::FindFloat(std::string_view key) {
    return Checked(key, Store().FindFloat(key));
}
std::optional<std::string> SecurityPlayerPrefs::FindString(std::string_view key) {
    return Checked(key, Store().FindString(key));
}

bool SecurityPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return FindInt(key).value_or(defaultValue);
}
void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return FindFloat(key).value_or(defaultValue);
}
void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = FindString(key);
    return text ? std::move(*text) : std::string(defaultValue);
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

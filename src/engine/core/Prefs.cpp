/*
 * Holds the preferences as one JSON object in memory, read once in the constructor and written out
 * whole after each change, so reads never touch the file.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    std::optional<Json> stored = Json::Parse(ReadFile(file_).value_or(""));
    if (stored && stored->IsObject()) values_ = std::move(*stored);
}

void Prefs::Set(std::string_view key, Json value) {
    // Setting a key to the value it already holds costs no file write.
    if (values_[key] == value) return;
    values_.Set(key, std::move(value));
    Write();
}

std::string Prefs::KeepFirst(std::string_view key, std::string_view value) {
    if (!Has(key)) SetString(key, value);
    return GetString(key);
}

void Prefs::Remove(std::string_view key) {
    if (!Has(key)) return;
    values_.Remove(key);
    Write();
}

void Prefs::RemoveAll() {
    values_ = Json::EmptyObject();
    Write();
}

void Prefs::Write() const {
    WriteFileAtomically(file_, values_.Dump());
}

Prefs& Preferences() {
    return Engine::Current().Preferences();
}

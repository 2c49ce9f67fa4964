// Stored preferences: small values by key, kept in one file of the data folder. Every change is written at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

class Prefs {
public:
    explicit Prefs(std::filesystem::path file);

    bool Has(std::string_view key) const { return values_.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return values_[key].Int(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const {
        return values_[key].String(fallback);
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    // Stores the text unless the key has one already, and answers what the key then holds.
    std::string KeepFirst(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void RemoveAll();

private:
    void Set(std::string_view key, Json value);
    void Write() const;

    std::filesystem::path file_;
    Json values_ = Json::EmptyObject();
};

// Those of the current engine.
Prefs& Preferences();

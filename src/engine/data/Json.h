// A JSON value as a tree, for content, settings and small records. Reading is forgiving: what is missing reads as
// null, and what has another type reads as the fallback. Members keep their order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using MemberList = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json EmptyObject() { return Of({}); }
    static Json EmptyArray() { return Array(); }
    static Json Of(std::initializer_list<Member> members);

    // None for text that isn't JSON or is nested unreasonably deep; `error` then says what and on which line.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // On one line.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<MemberList>(value_); }

    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    int64_t Long(int64_t fallback = 0) const;
    float Float(float fallback = 0) const { return static_cast<float>(Double(fallback)); }
    double Double(double fallback = 0) const;
    std::string String(std::string_view fallback = "") const;
    // Empty for a value of another type.
    const Array& Items() const;
    const MemberList& Members() const;

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    // These turn a value of another type into an object, or an array, first.
    Json& Slot(std::string_view key);
    void Set(std::string_view key, Json value) { Slot(key) = std::move(value); }
    void Push(Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, MemberList> value_;
};

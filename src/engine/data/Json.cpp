/*
 * Turns JSON text into a tree of values and back, on top of RapidJSON. Parse builds a RapidJSON
 * document, which Convert then copies node by node, so nothing of the document outlives the call;
 * Dump walks the tree with Write. Lookups that find nothing answer with one shared null, and lists
 * asked of another type with a shared empty one, so reading needs no checks in between. Slot and
 * Push instead replace a value of the wrong type.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "engine/core/Math.h"

namespace {

// The root is at depth 0, so a number inside 64 nested arrays converts and one inside 65 does not.
// This bounds the recursion of Convert, and of Write for a parsed tree.
constexpr int DeepestNesting = 64;

std::string TextOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

std::optional<Json> Convert(const rapidjson::Value& value, int depth) {
    if (depth > DeepestNesting) return std::nullopt;
    if (value.IsBool()) return Json(value.GetBool());
    // Tested before IsNumber to keep integers exact: 5 stays an integer, while 5.0 and
    // 9223372036854775808, one past the range, become doubles.
    if (value.IsInt64()) return Json(value.GetInt64());
    if (value.IsNumber()) return Json(value.GetDouble());
    if (value.IsString()) return Json(TextOf(value));
    if (value.IsArray()) {
        Json array = Json::EmptyArray();
        for (const auto& item : value.GetArray()) {
            std::optional<Json> converted = Convert(item, depth + 1);
            if (!converted) return std::nullopt;
            array.Push(std::move(*converted));
        }
        return array;
    }
    if (value.IsObject()) {
        Json object = Json::EmptyObject();
        for (const auto& member : value.GetObject()) {
            std::optional<Json> converted = Convert(member.value, depth + 1);
            if (!converted) return std::nullopt;
            // A repeated name keeps its first place but takes its last value: {"a":1,"b":2,"a":3}
            // gives a as 3, then b as 2.
            object.Set(TextOf(member.name), std::move(*converted));
        }
        return object;
    }
    return Json();
}

// Integers go before numbers, because IsNumber holds for both and a double would round large ones.
// Infinity and NaN, which JSON can't express, match no branch and end up as null.
void Write(const Json& value, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    if (value.IsBool()) {
        writer.Bool(value.Bool());
    } else if (value.IsInteger()) {
        writer.Int64(value.Long());
    } else if (value.IsNumber() && std::isfinite(value.Double())) {
        writer.Double(value.Double());
    } else if (value.IsString()) {
        const std::string text = value.String();
        writer.String(text.data(), text.size());
    } else if (value.IsArray()) {
        writer.StartArray();
        for (const Json& item : value.Items()) Write(item, writer);
        writer.EndArray();
    } else if (value.IsObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.Members()) {
            writer.Key(key.data(), key.size());
            Write(member, writer);
        }
        writer.EndObject();
    } else {
        writer.Null();
    }
}

// Has recognises a missing member by this object's address, so there must be just one.
const Json& Null() {
    static const Json null;
    return null;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would become a bool, a conversion that the language
// prefers to one through string_view.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Repeated names are all kept, unlike with Set; a lookup then finds the first.
Json Json::Of(std::initializer_list<Member> members) {
    Json object;
    object.value_ = MemberList(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    rapidjson::Document document;
    // The iterative mode keeps RapidJSON from recursing on deep input, which is parsed in full
    // before Convert applies its limit.
    document.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    if (document.HasParseError()) {
        // For an error at offset 4 of "{\n  x", one newline comes before it, so the line is 2.
        const auto line = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n') + 1;
        if (error) *error = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document.GetParseError()));
        return std::nullopt;
    }
    std::optional<Json> value = Convert(document, 0);
    // Convert fails for no other reason than depth.
    if (!value && error) *error = "nested too deeply";
    return value;
}

std::string Json::Dump() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    Write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::Bool(bool fallback) const {
    return IsBool() ? std::get<bool>(value_) : fallback;
}

int Json::Int(int fallback) const {
    return Cut<int>(Double(fallback));
}

int64_t Json::Long(int64_t fallback) const {
    // Not by way of Double, which is exact only up to 2^53: 9007199254740993 would come back as
    // 9007199254740992.
    if (IsInteger()) return std::get<int64_t>(value_);
    return IsNumber() ? Cut(Double()) : fallback;
}

double Json::Double(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(value_));
    return IsNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::String(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(value_) : std::string(fallback);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(value_);
}

const Json::MemberList& Json::Members() const {
    return HeldOrEmpty<MemberList>(value_);
}

bool Json::Has(std::string_view key) const {
    // Compares addresses, not values, so a member that holds null counts as present.
    return &(*this)[key] != &Null();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Member::first);
    return found == Members().end() ? Null() : found->second;
}

const Json& Json::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

// The reference holds until a member is added or removed, since either may move the others.
Json& Json::Slot(std::string_view key) {
    if (!IsObject()) value_ = MemberList();
    auto& members = std::get<MemberList>(value_);
    const auto found = std::ranges::find(members, key, &Member::first);
    return (found == members.end() ? members.emplace_back(key, Json()) : *found).second;
}

// Taken by value, so an array can be given one of its own items even if push_back moves its
// storage.
void Json::Push(Json value) {
    if (!IsArray()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
}

// Erases repeats too. The key must not view a name in this same object, as names shift during the
// erasing.
void Json::Remove(std::string_view key) {
    if (!IsObject()) return;
    std::erase_if(std::get<MemberList>(value_), [key](const Member& member) { return member.first == key; });
}

// The held types must match, so 1 differs from 1.0, and objects are equal only with their members
// in the same order.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

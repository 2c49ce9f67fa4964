// JSON for plain records. A record names its saved fields once, in document order:
//
//     struct Entry {
//         std::string nick;
//         int64_t val = 0;
//         JSON_FIELDS(nick, val)
//     };
//
// A field is a bool, int, int64_t, float, std::string, another record, or a std::vector of these. Writing streams
// the text without building a tree. Reading is tolerant: members are matched by name, an unknown one is ignored, and
// a field whose member is absent or of another kind keeps its default.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define JSON_FIELDS(...)                                                           \
    static constexpr std::string_view kFieldList = #__VA_ARGS__;                   \
    template <class Visit>                                                         \
    void VisitFields(Visit&& visit) {                                              \
        ::fields::Each<std::remove_pointer_t<decltype(this)>>(visit, __VA_ARGS__); \
    }                                                                              \
    template <class Visit>                                                         \
    void VisitFields(Visit&& visit) const {                                        \
        ::fields::Each<std::remove_cvref_t<decltype(*this)>>(visit, __VA_ARGS__);  \
    }

namespace fields {

template <class T>
concept Record = requires {
    T::kFieldList;
};

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <std::size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

// Calls visit(name, field) for each field of a record, in order.
template <class Owner, class Visit, class... Field>
void Each(Visit& visit, Field&... field) {
    static constexpr auto kNames = SplitNames<sizeof...(Field)>(Owner::kFieldList);
    const std::string_view* name = kNames.data();
    (visit(*name++, field), ...);
}

// Compact JSON text, built from left to right.
class Writer {
public:
    Writer();
    ~Writer();

    template <Record T>
    void Write(const T& record) {
        BeginObject();
        record.VisitFields([this](std::string_view name, const auto& field) {
            Key(name);
            Write(field);
        });
        EndObject();
    }

    template <List T>
    void Write(const T& list) {
        BeginArray();
        for (const auto& element : list) Write(element);
        EndArray();
    }

    void Write(bool value);
    void Write(int value);
    void Write(int64_t value);
    // The shortest text that reads back as the same float; JSON has none for infinity or NaN, which become 0.
    void Write(float value);
    void Write(const std::string& value);

    std::string Text() const;

private:
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    struct Stream;
    std::unique_ptr<Stream> stream_;
};

// One value of a parsed text. Each Read answers whether the value was of the field's kind.
class Reader {
public:
    // Answers false for a text that is not JSON, else what `read` answers for its root.
    static bool Parse(std::string_view json, const std::function<bool(const Reader&)>& read);

    template <Record T>
    bool Read(T& record) const {
        if (!IsObject()) return false;
        record.VisitFields([this](std::string_view name, auto& field) {
            if (const auto member = Member(name)) member->Read(field);
        });
        return true;
    }

    template <List T>
    bool Read(T& list) const {
        if (!IsArray()) return false;
        list.assign(Size(), {});
        for (std::size_t i = 0; i < list.size(); ++i) Element(i).Read(list[i]);
        return true;
    }

    // A number may come in any form, and is clamped to the field's range.
    bool Read(int& value) const;
    bool Read(int64_t& value) const;
    bool Read(float& value) const;
    bool Read(bool& value) const;
    bool Read(std::string& value) const;

private:
    explicit Reader(const void* node) : node_(node) {}

    bool IsObject() const;
    std::optional<Reader> Member(std::string_view name) const;
    bool IsArray() const;
    std::size_t Size() const;
    Reader Element(std::size_t index) const;

    const void* node_;  // Untyped, to keep the parser's headers out of this one.
};

template <class T>
std::string ToJson(const T& recordOrList) {
    Writer writer;
    writer.Write(recordOrList);
    return writer.Text();
}

// None when the text is not JSON, or its root is not of T's kind.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    T value{};
    if (!Reader::Parse(json, [&value](const Reader& root) { return root.Read(value); })) return std::nullopt;
    return value;
}

}  // namespace fields

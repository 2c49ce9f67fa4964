/*
 * Writes and reads JSON through RapidJSON. A Writer appends straight to a text buffer, so its
 * caller must nest the Begin and End calls properly and give a Key before each value in an object.
 * A Reader is only a pointer to a node of the document that Parse holds, so neither it nor any
 * Reader got from it may be used after the callback returns. The Read methods answer false on a
 * value of the wrong type and leave the target as it was.
 */
#include "engine/data/Fields.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace fields {
namespace {

const rapidjson::Value& Node(const void* node) {
    return *static_cast<const rapidjson::Value*>(node);
}

rapidjson::SizeType Length(std::string_view text) {
    return static_cast<rapidjson::SizeType>(text.size());
}

// Numbers out of range are clamped, not refused: 3000000000 read into an int gives 2147483647.
// Fractions are cut off for integers, so 2.7 gives 2.
template <class Number>
bool ReadNumber(const rapidjson::Value& node, Number& value) {
    if (!node.IsNumber()) return false;
    // Wide enough to hold every 64-bit integer exactly.
    using Wide = long double;
    const Wide number = node.IsInt64() ? static_cast<Wide>(node.GetInt64()) : static_cast<Wide>(node.GetDouble());
    using Limits = std::numeric_limits<Number>;
    value = static_cast<Number>(std::clamp<Wide>(number, Limits::lowest(), Limits::max()));
    return true;
}

}  // namespace

// The buffer is declared first because the JSON writer is built on it.
struct Writer::Stream {
    // Room for a late-game save, so that the buffer seldom has to grow.
    rapidjson::StringBuffer buffer{nullptr, 32 * 1024};
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

Writer::Writer() : stream_(std::make_unique<Stream>()) {}

// Defined here, where Stream is complete, as the unique_ptr needs to delete it.
Writer::~Writer() = default;

void Writer::Write(bool value) {
    stream_->json.Bool(value);
}

void Writer::Write(int value) {
    stream_->json.Int(value);
}

void Writer::Write(int64_t value) {
    stream_->json.Int64(value);
}

void Writer::Write(float value) {
    std::array<char, 32> digits;
    // Gives the shortest text that reads back as the same float: 0.1f becomes 0.1, not the longer
    // digits of its value as a double. JSON has no infinity or NaN, so those are written as 0.
    const char* end = std::to_chars(digits.begin(), digits.end(), std::isfinite(value) ? value : 0.0f).ptr;
    stream_->json.RawValue(digits.data(), end - digits.data(), rapidjson::kNumberType);
}

void Writer::Write(const std::string& value) {
    stream_->json.String(value.data(), Length(value));
}

std::string Writer::Text() const {
    return {stream_->buffer.GetString(), stream_->buffer.GetSize()};
}

void Writer::BeginObject() {
    stream_->json.StartObject();
}

void Writer::Key(std::string_view name) {
    stream_->json.Key(name.data(), Length(name));
}

void Writer::EndObject() {
    stream_->json.EndObject();
}

void Writer::BeginArray() {
    stream_->json.StartArray();
}

void Writer::EndArray() {
    stream_->json.EndArray();
}

bool Reader::Parse(std::string_view json, const std::function<bool(const Reader&)>& read) {
    // Iterative, so that no depth of nesting in a damaged file can overflow the stack. Of normal precision, which
    // reads the shortest text of every float exactly: the full-precision path of RapidJSON 1.1 reads a zero with a
    // large exponent, such as 0e308, with undefined behaviour.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    const rapidjson::Value& root = document;
    // The callback is not run on text that fails to parse; otherwise its answer is the result.
    return !document.HasParseError() && read(Reader(&root));
}

bool Reader::Read(int& value) const {
    return ReadNumber(Node(node_), value);
}

bool Reader::Read(int64_t& value) const {
    return ReadNumber(Node(node_), value);
}

bool Reader::Read(float& value) const {
    return ReadNumber(Node(node_), value);
}

bool Reader::Read(bool& value) const {
    if (!Node(node_).IsBool()) return false;
    value = Node(node_).GetBool();
    return true;
}

bool Reader::Read(std::string& value) const {
    if (!Node(node_).IsString()) return false;
    // The length is passed along, so a zero character inside the text does not cut it short.
    value.assign(Node(node_).GetString(), Node(node_).GetStringLength());
    return true;
}

bool Reader::IsObject() const {
    return Node(node_).IsObject();
}

// Only for an object, so check IsObject first. When a name occurs twice, the first one is found.
std::optional<Reader> Reader::Member(std::string_view name) const {
    const auto member = Node(node_).FindMember(rapidjson::Value(name.data(), Length(name)));
    if (member == Node(node_).MemberEnd()) return std::nullopt;
    return Reader(&member->value);
}

bool Reader::IsArray() const {
    return Node(node_).IsArray();
}

std::size_t Reader::Size() const {
    return Node(node_).Size();
}

// Only for an array, with an index below Size.
Reader Reader::Element(std::size_t index) const {
    return Reader(&Node(node_)[static_cast<rapidjson::SizeType>(index)]);
}

}  // namespace fields

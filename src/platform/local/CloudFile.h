// The SQLite file that stands in for the cloud's servers. Several running installs may share it. It is opened on
// first use, and every value reaches it as a bound parameter.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class CloudFile {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Row = std::vector<std::string>;

    explicit CloudFile(const std::filesystem::path& cloudDir) : path_(cloudDir / "cloud.sqlite") {}
    CloudFile(const CloudFile&) = delete;
    ~CloudFile();

    // All three throw Failure.
    void Open();
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    // Keeps all the changes, or none when `work` throws.
    void Transact(const std::function<void()>& work);

private:
    std::filesystem::path path_;
    sqlite3* connection_ = nullptr;
};

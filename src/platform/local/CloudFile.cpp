/*
 * Runs SQL over one SQLite connection, opened at first need, and returns results as rows of text.
 * Each Run prepares, binds, steps and finalises a single statement, while Transact puts a caller's
 * Runs between BEGIN and COMMIT on the same connection. A failed open, prepare or step surfaces as
 * a Failure with SQLite's message.
 */
#include "platform/local/CloudFile.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace {
constexpr int LockWaitMilliseconds = 2000;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, provider TEXT NOT NULL, subject TEXT NOT NULL, name TEXT NOT NULL,
        password_hash TEXT NOT NULL, UNIQUE (provider, subject));
    CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS records (
        collection TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (collection, key));
    CREATE TABLE IF NOT EXISTS purchases (
        id TEXT PRIMARY KEY, account TEXT NOT NULL, product TEXT NOT NULL, confirmed INTEGER NOT NULL);
)";

// Copies the text at once, since SQLite's pointer lasts only until the next step. Numbers arrive
// as text, such as "1"; NULL becomes empty.
CloudFile::Row CurrentRow(sqlite3_stmt* statement) {
    CloudFile::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}
}  // namespace

CloudFile::~CloudFile() {
    sqlite3_close(connection_);
}

// The file holds every account's save, device record, receipts and password hash, so the computer's other users get
// neither it nor its folder, whose journals SQLite makes with the file's own permissions. A cloud made before is
// closed up as well.
void CloudFile::Open() {
    if (connection_) return;
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    fs::permissions(path_.parent_path(), fs::perms::owner_all, ignored);
    const bool opened = sqlite3_open(path_.c_str(), &connection_) == SQLITE_OK;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ignored);
    if (opened && sqlite3_busy_timeout(connection_, LockWaitMilliseconds) == SQLITE_OK &&
        sqlite3_exec(connection_, Schema, nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    // Copies the message before closing, since it belongs to the connection. Resetting the handle
    // to null lets the next call try to open again.
    const Failure failure(sqlite3_errmsg(connection_));
    sqlite3_close(std::exchange(connection_, nullptr));
    throw failure;
}

std::vector<CloudFile::Row> CloudFile::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    Open();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw Failure(sqlite3_errmsg(connection_));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);

    int index = 0;
    // SQLite reads the caller's bytes in place, so they must last until the statement is
    // finalised.
    for (std::string_view parameter : parameters)
        sqlite3_bind_text(statement, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
    if (status != SQLITE_DONE) throw Failure(sqlite3_errmsg(connection_));
    return rows;
}

void CloudFile::Transact(const std::function<void()>& work) {
    // Takes the write lock before any work, waiting up to 2000 ms for another install. SQLite
    // refuses a BEGIN within a transaction, so `work` must not call Transact.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose own Failure would replace the exception being passed on.
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

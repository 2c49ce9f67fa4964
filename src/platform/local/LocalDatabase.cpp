/*
 * Serves a JSON tree from rows of the cloud file, each holding the whole node of one owner in one
 * collection. The public calls go through Serve, which checks faults, the connection and the path,
 * splits the path into an Address and passes that to a small piece of work. Writing and removing
 * meet in Replace, which checks the right to write and changes the rows inside one transaction.
 * Reading checks a wider rule of its own, then loads and filters. A record that holds nothing is
 * deleted rather than stored.
 */
#include "platform/local/LocalDatabase.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {
constexpr const char* Boards = "rank";

ServiceError Denied() {
    return {ServiceError::Refused, "Permission denied"};
}

// A slash inside a key would let a table's name pass for a board's collection, which Address joins
// as rank/<board>. The character is unsigned because the bytes of UTF-8 text can be negative as
// plain char and would then count as lower than a space.
bool IsValidKey(const std::string& key) {
    return !key.empty() && std::ranges::none_of(key, [](unsigned char c) {
        return c < ' ' || std::string_view("/\\.#$[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Only null and {} count as nothing; 0, false, an empty text and an empty array are values and are
// kept.
bool HoldsNothing(const Json& value) {
    return value.IsNull() || (value.IsObject() && value.Members().empty());
}

// Goes down one key per call, sets the value at the end, and on the way back removes each child
// left with nothing. Setting null at a/b in {"a":{"b":1}} removes b, then the empty a, and leaves
// {}.
void SetBelow(Json& node, std::span<const std::string> keys, const Json& value) {
    if (keys.empty()) {
        node = value;
        return;
    }
    Json& child = node.Slot(keys.front());
    SetBelow(child, keys.subspan(1), value);
    if (HoldsNothing(child)) node.Remove(keys.front());
}

// Children that have no number to be ordered by come first, so they never push a sound one out of the last few.
Json Filter(const Json& node, const DatabaseQuery& query) {
    if (!node.IsObject() || (query.orderByChild.empty() && query.limitToLast == 0)) return node;
    Json::MemberList children = node.Members();
    std::ranges::stable_sort(children, {}, [&](const Json::Member& child) {
        return child.second[query.orderByChild].Double(std::numeric_limits<double>::lowest());
    });
    std::span<const Json::Member> kept = children;
    // The highest numbers stand at the end: 5, 9, none, 7 sort as none, 5, 7, 9, and a limit of 2
    // keeps 7 and 9. The size is compared first because last() must not be asked for more than
    // there is.
    if (query.limitToLast > 0 && std::ssize(kept) > query.limitToLast) kept = kept.last(query.limitToLast);
    Json filtered;
    for (const auto& [key, child] : kept) filtered.Set(key, child);
    return filtered;
}
}  // namespace

// A path, split at the row that it falls in.
struct LocalDatabase::Address {
    // rank/weekly/u1/score gives the collection rank/weekly, the owner u1 and score below;
    // users/u1/name gives users, u1 and name. The path must not be empty, which Serve makes sure
    // of.
    explicit Address(const DatabasePath& path) : isRanking(path.size() > 1 && path[0] == Boards) {
        const size_t ownerAt = isRanking ? 2 : 1;
        collection = isRanking ? path[0] + '/' + path[1] : path[0];
        if (path.size() <= ownerAt) return;
        owner = path[ownerAt];
        below.assign(path.begin() + static_cast<std::ptrdiff_t>(ownerAt) + 1, path.end());
    }

    bool IsWholeCollection() const { return owner.empty(); }
    // Without the first test a caller with an empty id would match a whole collection, whose owner
    // is empty too.
    bool IsOwnedBy(const LocalAccounts::Caller& caller) const { return !owner.empty() && owner == caller.id; }

    bool isRanking;
    std::string collection;  // A table, or a board.
    std::string owner;
    DatabasePath below;
};

template <class T, class Work>
Answer<T> LocalDatabase::Serve(Service operation, const DatabasePath& path, Work work) {
    const Faults& faults = context_.faults;
    if (faults.Has(Service::Cloud) || faults.Has(Service::Database) || faults.Has(operation)) return Unreachable();
    // Offline, only reads get through, and only once EnableOfflinePersistence was called; a write
    // is answered as unreachable and is not queued.
    if (!context_.device.online && !(readsOffline_ && operation == Service::DatabaseRead)) return Unreachable();
    if (path.empty() || !std::ranges::all_of(path, IsValidKey))
        return ServiceError{ServiceError::Invalid, "The path holds an invalid key"};
    try {
        return work(Address(path));
    } catch (const CloudFile::Failure& failure) {
        return ServiceError{ServiceError::Unavailable, failure.what()};
    }
}

void LocalDatabase::Write(const DatabasePath& path, const std::string& json, Reply<> reply) {
    const auto write = [&](const Address& address) -> Answer<> {
        const std::optional<Json> value = Json::Parse(json);
        if (!value) return ServiceError{ServiceError::Invalid, "The value is not JSON"};
        return Replace(address, *value);
    };
    AnswerLater(std::move(reply), Serve<std::monostate>(Service::DatabaseWrite, path, write));
}

void LocalDatabase::Remove(const DatabasePath& path, Reply<> reply) {
    const auto remove = [&](const Address& address) { return Replace(address, Json()); };
    AnswerLater(std::move(reply), Serve<std::monostate>(Service::DatabaseRemove, path, remove));
}

void LocalDatabase::Read(const DatabasePath& path, const DatabaseQuery& query, Reply<std::string> reply) {
    const auto read = [&](const Address& address) -> Answer<std::string> {
        const LocalAccounts::Caller caller = accounts_.CurrentCaller();
        // Any caller with an id may read a board, whole or in part, while a table opens only at
        // the caller's own node.
        if (!address.IsOwnedBy(caller) && !(address.isRanking && !caller.id.empty())) return Denied();
        const Json value = Filter(Load(address), query);
        return HoldsNothing(value) ? std::string() : value.Dump();
    };
    AnswerLater(std::move(reply), Serve<std::string>(Service::DatabaseRead, path, read));
}

Answer<> LocalDatabase::Replace(const Address& address, const Json& value) {
    Answer<> answer;
    file_.Transact([&] {
        if (!MayWrite(address)) {
            answer = Denied();
        } else if (address.IsWholeCollection()) {
            file_.Run("DELETE FROM records WHERE collection = ?", {address.collection});
            for (const auto& [key, entry] : value.Members()) StoreRecord(address.collection, key, entry);
        } else {
            // A write to the whole record does not load the old one, so an owner can replace a
            // damaged row. A deeper write needs the rest of the record, and LoadRecord throws
            // before anything is stored.
            Json record = address.below.empty() ? Json() : LoadRecord(address);
            SetBelow(record, address.below, value);
            StoreRecord(address.collection, address.owner, record);
        }
    });
    return answer;
}

bool LocalDatabase::MayWrite(const Address& address) const {
    const LocalAccounts::Caller caller = accounts_.CurrentCaller();
    // The operator's right covers whole boards only; a single row, even on a board, is written by
    // its owner alone.
    if (address.IsWholeCollection()) return address.isRanking && caller.isOperator;
    return address.IsOwnedBy(caller);
}

Json LocalDatabase::Load(const Address& address) const {
    Json value;
    if (address.IsWholeCollection()) {
        const char* sql = "SELECT key, json FROM records WHERE collection = ? ORDER BY key";
        for (const CloudFile::Row& row : file_.Run(sql, {address.collection})) {
            // A row that does not parse is left out, so that it does not cost the reader the rest
            // of the board.
            if (auto record = Json::Parse(row[1])) value.Set(row[0], std::move(*record));
        }
        return value;
    }
    value = LoadRecord(address, address.below.empty());
    // The copy is made before the assignment, since value[key] may refer into the very value that
    // is being replaced.
    for (const std::string& key : address.below) value = Json(value[key]);
    return value;
}

// A damaged row is never an empty node, since a caller that took it for empty would write over it. Read whole, it is
// the text that it holds, which its owner can keep aside before replacing it; below it nothing is read or written.
Json LocalDatabase::LoadRecord(const Address& address, bool whole) const {
    const auto rows =
        file_.Run("SELECT json FROM records WHERE collection = ? AND key = ?", {address.collection, address.owner});
    if (rows.empty()) return {};
    std::optional<Json> record = Json::Parse(rows[0][0]);
    if (record) return std::move(*record);
    if (whole) return Json(rows[0][0]);
    throw CloudFile::Failure("The record is damaged");
}

void LocalDatabase::StoreRecord(const std::string& collection, const std::string& key, const Json& value) {
    if (HoldsNothing(value)) {
        file_.Run("DELETE FROM records WHERE collection = ? AND key = ?", {collection, key});
    } else {
        file_.Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {collection, key, value.Dump()});
    }
}

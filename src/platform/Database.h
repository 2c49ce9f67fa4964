// The cloud's JSON database: one tree of values, addressed by lists of keys. A path is never built by joining text,
// and a key that could pass for several is refused, so no id or typed text can reach a node it does not name.
#pragma once

#include <string>
#include <vector>

#include "platform/Answer.h"

using DatabasePath = std::vector<std::string>;

struct DatabaseQuery {
    std::string orderByChild;
    int limitToLast = 0;  // 0 for every child.
};

class Database {
public:
    virtual ~Database() = default;

    // Lets reads be answered while the device is offline.
    virtual void EnableOfflinePersistence() = 0;
    // Replaces the node. "null" and "{}" leave it empty.
    virtual void Write(const DatabasePath& path, const std::string& json, Reply<> reply) = 0;
    virtual void Remove(const DatabasePath& path, Reply<> reply) = 0;
    // Answers with the node as JSON, or with "" when it holds nothing.
    virtual void Read(const DatabasePath& path, const DatabaseQuery& query, Reply<std::string> reply) = 0;
};

// A place in the database. One that belongs to no database answers every operation with a failure, at once.
class DatabaseNode {
public:
    DatabaseNode() = default;
    explicit DatabaseNode(Database& database) : database_(&database) {}

    DatabaseNode Child(std::string key) const;
    DatabaseNode OrderByChild(std::string key) const;
    DatabaseNode LimitToLast(int count) const;

    void Write(const std::string& json, Reply<> reply) const;
    void Remove(Reply<> reply) const;
    void Read(Reply<std::string> reply) const;

private:
    Database* database_ = nullptr;
    DatabasePath path_;
    DatabaseQuery query_;
};

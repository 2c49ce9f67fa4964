// The cloud's JSON database, in the cloud file, with the access rules that a hosted one would be given:
//  - a user reaches table/<own id> and rank/<board>/<own id>, with all below them, and reads the boards;
//  - only the operator replaces a board.
// Nobody else writes under a user's id, not even a purchase record: a caller without a session writes nothing.
// Each user's node is one row of the file, so no operation can touch more than its rule allows.
#pragma once

#include "platform/Database.h"
#include "platform/local/LocalAccounts.h"

class LocalDatabase : public Database {
public:
    LocalDatabase(const LocalContext& context, CloudFile& file, const LocalAccounts& accounts)
        : context_(context), file_(file), accounts_(accounts) {}

    void EnableOfflinePersistence() override { readsOffline_ = true; }
    void Write(const DatabasePath& path, const std::string& json, Reply<> reply) override;
    void Remove(const DatabasePath& path, Reply<> reply) override;
    void Read(const DatabasePath& path, const DatabaseQuery& query, Reply<std::string> reply) override;

private:
    struct Address;

    template <class T, class Work>
    Answer<T> Serve(Service operation, const DatabasePath& path, Work work);
    Answer<> Replace(const Address& address, const Json& value);
    bool MayWrite(const Address& address) const;
    Json Load(const Address& address) const;
    Json LoadRecord(const Address& address, bool whole = false) const;
    void StoreRecord(const std::string& collection, const std::string& key, const Json& value);

    const LocalContext& context_;
    CloudFile& file_;
    const LocalAccounts& accounts_;
    bool readsOffline_ = false;
};

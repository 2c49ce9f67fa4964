#include "platform/Database.h"

namespace {
ServiceError NoDatabase() {
    return {ServiceError::Unavailable, "The database is not set up"};
}
}  // namespace

DatabaseNode DatabaseNode::Child(std::string key) const {
    DatabaseNode child = *this;
    child.path_.push_back(std::move(key));
    return child;
}

DatabaseNode DatabaseNode::OrderByChild(std::string key) const {
    DatabaseNode ordered = *this;
    ordered.query_.orderByChild = std::move(key);
    return ordered;
}

DatabaseNode DatabaseNode::LimitToLast(int count) const {
    DatabaseNode limited = *this;
    limited.query_.limitToLast = count;
    return limited;
}

void DatabaseNode::Write(const std::string& json, Reply<> reply) const {
    if (!database_) return reply(NoDatabase());
    database_->Write(path_, json, std::move(reply));
}

void DatabaseNode::Remove(Reply<> reply) const {
    if (!database_) return reply(NoDatabase());
    database_->Remove(path_, std::move(reply));
}

void DatabaseNode::Read(Reply<std::string> reply) const {
    if (!database_) return reply(NoDatabase());
    database_->Read(path_, query_, std::move(reply));
}

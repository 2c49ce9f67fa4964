// What all the local services share: the device, the two folders, and the failures that were asked for.
#pragma once

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"
#include "platform/Answer.h"
#include "platform/Device.h"
#include "platform/local/Faults.h"

struct LocalContext {
    Device& device;
    const Faults& faults;
    std::filesystem::path dataDir;   // This install's.
    std::filesystem::path cloudDir;  // May be shared by several installs.

    // For a service that would be across the network.
    bool Reaches(Service service) const { return device.online && !faults.Has(service); }
    bool ReachesCloud(Service service) const { return Reaches(service) && !faults.Has(Service::Cloud); }

    // What a service keeps on the device. A missing or damaged record reads as null.
    Json ReadRecord(std::string_view name) const;
    bool WriteRecord(std::string_view name, const Json& record) const;
    // Adds the entry, stamped with the time, as a line of the named journal. A full journal replaces the one
    // before it, which bounds the space they take.
    void Journal(std::string_view name, Json entry) const;
    std::filesystem::path JournalPath(std::string_view name) const;
};

inline ServiceError Unreachable() {
    return {ServiceError::Unavailable, "The service cannot be reached"};
}

// 32 hexadecimal digits that cannot be guessed.
std::string NewToken();

template <class T>
void AnswerLater(Reply<T> reply, std::type_identity_t<Answer<T>> answer) {
    Engine::Current().Post([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

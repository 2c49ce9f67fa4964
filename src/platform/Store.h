// The app store's purchases. A paid transaction stays open until it is confirmed, and an open one is delivered again
// at every start, so nothing paid for is lost to a crash.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct StoreProduct {
    std::string id;
    bool consumable = true;
    std::string transactionId;
    std::string receipt;  // Empty unless the product is owned or has an open transaction.
};

enum class PurchaseFailure { UserCancelled, StoreUnavailable, AlreadyOwned, PurchaseUnderWay };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(const std::string& reason) = 0;
    virtual void OnStorePurchaseReceived(const StoreProduct& product) = 0;
    virtual void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // The listener must live as long as frames run.
    virtual void Start(std::vector<StoreProduct> catalogue, StoreListener& listener) = 0;
    // None when the store does not sell it.
    virtual const StoreProduct* Find(const std::string& id) const = 0;
    virtual void Purchase(const std::string& id) = 0;
    virtual void Confirm(const StoreProduct& product) = 0;
    // Delivers every lasting product that is owned, then tells whether the store could be asked.
    virtual void Restore(std::function<void(bool)> done) = 0;
};

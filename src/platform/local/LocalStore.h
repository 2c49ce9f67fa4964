// A test store, in which nothing costs money. Its ledger on the device outlives the app and holds the lasting
// products that are owned and the transactions not yet confirmed. A purchase is in the ledger before the game
// hears of it.
#pragma once

#include "platform/Store.h"
#include "platform/local/LocalContext.h"

class LocalStore : public Store {
public:
    explicit LocalStore(const LocalContext& context) : context_(context) {}

    // While the device is offline, the start waits for the network.
    void Start(std::vector<StoreProduct> catalogue, StoreListener& listener) override;
    const StoreProduct* Find(const std::string& id) const override;
    void Purchase(const std::string& id) override;
    void Confirm(const StoreProduct& product) override;
    void Restore(std::function<void(bool)> done) override;

    // The purchase sheet.
    const StoreProduct* Offered() const { return offered_; }
    void Buy();
    void Cancel();

private:
    struct Transaction {
        std::string productId, id;
        bool confirmed = false;
    };

    void Connect();
    bool WriteLedger() const;
    void RefreshReceipts();
    void Deliver(const Transaction& transaction);
    void Fail(const StoreProduct& product, PurchaseFailure reason);

    const LocalContext& context_;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> catalogue_;
    std::vector<Transaction> ledger_;
    const StoreProduct* offered_ = nullptr;  // In the catalogue; null while the sheet is closed.
};

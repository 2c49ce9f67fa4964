// A test store, in which nothing costs money. Its ledger outlives the app and holds the lasting products that are
// owned and the transactions not yet confirmed. As a real store's, it belongs to a store account rather than to the
// install: it lies in the cloud file, so every install of one player sees what that player bought. A purchase is in
// the ledger before the game hears of it.
#pragma once

#include "platform/Store.h"
#include "platform/local/CloudFile.h"
#include "platform/local/LocalContext.h"

class LocalStore : public Store {
public:
    LocalStore(const LocalContext& context, CloudFile& file) : context_(context), file_(file) {}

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

    // The store account of this device, as its mail.
    std::string Account() const;

private:
    struct Transaction {
        std::string productId, id;
        bool confirmed = false;
    };

    void Connect();
    void MoveDeviceLedger();
    // False, with the ledger as it was, when the cloud file cannot be read.
    bool ReadLedger();
    void RefreshReceipts();
    void Deliver(const Transaction& transaction);
    void Fail(const StoreProduct& product, PurchaseFailure reason);

    const LocalContext& context_;
    CloudFile& file_;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> catalogue_;
    std::vector<Transaction> ledger_;        // The account's, as last read.
    const StoreProduct* offered_ = nullptr;  // In the catalogue; null while the sheet is closed.
};

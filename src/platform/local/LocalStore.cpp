/*
 * Sells the products of a catalogue against a ledger in the cloud file and reports to one
 * listener. Start comes first, since it sets both the catalogue and the listener; Connect then
 * announces the store and delivers what is unconfirmed. Purchase only offers a product, Buy
 * records and delivers the transaction, and Confirm settles it. ledger_ is a copy that ReadLedger
 * renews from the file, and the receipts in the catalogue are derived from that copy. Purchase
 * results are posted to the engine, not reported within the call.
 */
#include "platform/local/LocalStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/local/LocalIdentity.h"

namespace {
constexpr const char* AccountRecord = "store_account";
constexpr const char* DeviceLedgerRecord = "store_ledger";  // Where older builds kept the ledger.

void Stamp(StoreProduct& product, const std::string& transactionId) {
    product.transactionId = transactionId;
    product.receipt = Json::Of({{"store", "test"}, {"product", product.id}, {"transaction", transactionId}}).Dump();
}
}  // namespace

// A phone's store uses the account that the phone was set up with: here the chooser's first person, unless the device
// names another.
std::string LocalStore::Account() const {
    const int person = context_.ReadRecord(AccountRecord).Int(0);
    const bool known = person >= 0 && person < std::ssize(LocalIdentity::People);
    return LocalIdentity::People.at(known ? person : 0).mail;
}

void LocalStore::Start(std::vector<StoreProduct> catalogue, StoreListener& listener) {
    catalogue_ = std::move(catalogue);
    listener_ = &listener;
    // The old pointer led into the catalogue that was just replaced.
    offered_ = nullptr;
    ledger_.clear();
    // The move comes before the read, so that the first receipts already count what the device had
    // kept.
    MoveDeviceLedger();
    ReadLedger();
    Engine::Current().Post([this] { Connect(); });
}

// Once: what an older build kept on the device joins the store account's ledger, so nothing bought is lost.
void LocalStore::MoveDeviceLedger() {
    const Json ledger = context_.ReadRecord(DeviceLedgerRecord);
    if (!ledger.IsArray()) return;
    try {
        file_.Transact([&] {
            for (const Json& entry : ledger.Items()) {
                file_.Run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?)",
                          {entry["transaction"].String(), Account(), entry["product"].String(),
                           entry["confirmed"].Bool() ? "1" : "0"});
            }
        });
        // Cleared only after the transaction went through, so a failure leaves the record for the
        // next start. Should the move run twice, OR IGNORE passes over rows that clash with those
        // already there.
        context_.WriteRecord(DeviceLedgerRecord, Json());
    } catch (const CloudFile::Failure& failure) {
        LogWarning("The store keeps the device's ledger for now: {}", failure.what());
    }
}

bool LocalStore::ReadLedger() {
    try {
        const auto rows =
            file_.Run("SELECT product, id, confirmed FROM purchases WHERE account = ? ORDER BY rowid", {Account()});
        ledger_.clear();
        for (const CloudFile::Row& row : rows) ledger_.push_back({row[0], row[1], row[2] == "1"});
        RefreshReceipts();
        return true;
    } catch (const CloudFile::Failure& failure) {
        LogWarning("The store's ledger cannot be read: {}", failure.what());
        return false;
    }
}

// Another install of the same account may have bought or confirmed something meanwhile.
void LocalStore::Connect() {
    if (context_.faults.Has(Service::Store)) return listener_->OnStoreInitializeFailed("The store is unavailable");
    // Tries again through the engine's posted work until the device is online. The fault is tested
    // before this, so a faulty store fails even offline.
    if (!context_.device.online) return Engine::Current().Post([this] { Connect(); });
    if (!ReadLedger()) return listener_->OnStoreInitializeFailed("The store's ledger cannot be read");
    listener_->OnStoreInitialized();
    for (const Transaction& transaction : ledger_) {
        // A purchase that was never confirmed, perhaps because the app ended first, is delivered
        // again. Deliver only posts, so the listener cannot change ledger_ during this loop.
        if (!transaction.confirmed) Deliver(transaction);
    }
}

// The pointer leads into catalogue_ and survives a ledger read, which rewrites the entries in
// place, but not another Start.
const StoreProduct* LocalStore::Find(const std::string& id) const {
    const auto found = std::ranges::find(catalogue_, id, &StoreProduct::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

void LocalStore::Purchase(const std::string& id) {
    const StoreProduct* product = Find(id);
    // Reading the ledger here also renews the receipts, on which the test for an owned product
    // below depends.
    if (!product || !context_.Reaches(Service::Store) || !ReadLedger())
        return Fail({id}, PurchaseFailure::StoreUnavailable);
    if (offered_) return Fail(*product, PurchaseFailure::PurchaseUnderWay);
    // As in the real stores, a consumable counts as owned until it is confirmed.
    if (!product->receipt.empty()) return Fail(*product, PurchaseFailure::AlreadyOwned);
    offered_ = product;
}

void LocalStore::Buy() {
    // Taken out first, so the sheet is closed whatever follows and a second call buys nothing.
    const StoreProduct* product = std::exchange(offered_, nullptr);
    if (!product) return;
    const Transaction transaction{product->id, "TEST." + NewToken().substr(0, 16)};
    try {
        if (!context_.Reaches(Service::Store)) throw CloudFile::Failure("The store cannot be reached");
        file_.Run("INSERT INTO purchases VALUES (?, ?, ?, 0)", {transaction.id, Account(), transaction.productId});
    } catch (const CloudFile::Failure&) {
        return Fail(*product, PurchaseFailure::StoreUnavailable);
    }
    ReadLedger();
    // Delivers the transaction at hand rather than one from ledger_, which lacks it if the read
    // above failed.
    Deliver(transaction);
}

void LocalStore::Cancel() {
    if (offered_) Fail(*std::exchange(offered_, nullptr), PurchaseFailure::UserCancelled);
}

// A confirmed consumable is used up; a lasting product stays owned.
void LocalStore::Confirm(const StoreProduct& product) {
    // A deleted consumable has lost its receipt after the read below, unless another transaction
    // for it remains, and can then be bought again.
    const char* sql = product.consumable ? "DELETE FROM purchases WHERE id = ? AND account = ?"
                                         : "UPDATE purchases SET confirmed = 1 WHERE id = ? AND account = ?";
    try {
        file_.Run(sql, {product.transactionId, Account()});
    } catch (const CloudFile::Failure& failure) {
        LogWarning("The store could not confirm {}: {}", product.id, failure.what());
    }
    ReadLedger();
}

void LocalStore::Restore(std::function<void(bool)> done) {
    const bool reached = context_.Reaches(Service::Store) && ReadLedger();
    for (const Transaction& transaction : ledger_) {
        const StoreProduct* product = Find(transaction.productId);
        // When the store was not reached, ledger_ may be an older copy, so nothing from it is
        // delivered.
        if (reached && product && !product->consumable) Deliver(transaction);
    }
    Engine::Current().Post([done = std::move(done), reached] { done(reached); });
}

void LocalStore::RefreshReceipts() {
    for (StoreProduct& product : catalogue_) {
        // Keeps the id and the kind and clears the rest, so a product that has left the ledger
        // loses its receipt.
        product = {product.id, product.consumable};
        const auto found = std::ranges::find(ledger_, product.id, &Transaction::productId);
        if (found != ledger_.end()) Stamp(product, found->id);
    }
}

void LocalStore::Deliver(const Transaction& transaction) {
    const StoreProduct* listed = Find(transaction.productId);
    if (!listed) return;
    // A copy is stamped because the catalogue's entry may carry another transaction of the same
    // product. One that the catalogue does not list stays in the ledger undelivered.
    StoreProduct product = *listed;
    Stamp(product, transaction.id);
    Engine::Current().Post([this, product] { listener_->OnStorePurchaseReceived(product); });
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailure reason) {
    // The product is captured by value, since Purchase may pass a temporary that holds only an id.
    Engine::Current().Post([this, product, reason] { listener_->OnStorePurchaseFailed(product, reason); });
}

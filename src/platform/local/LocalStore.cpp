#include "platform/local/LocalStore.h"

#include <algorithm>

namespace {
constexpr const char* LedgerRecord = "store_ledger";

void Stamp(StoreProduct& product, const std::string& transactionId) {
    product.transactionId = transactionId;
    product.receipt = Json::Of({{"store", "test"}, {"product", product.id}, {"transaction", transactionId}}).Dump();
}
}  // namespace

void LocalStore::Start(std::vector<StoreProduct> catalogue, StoreListener& listener) {
    catalogue_ = std::move(catalogue);
    listener_ = &listener;
    offered_ = nullptr;
    ledger_.clear();
    const Json ledger = context_.ReadRecord(LedgerRecord);
    for (const Json& entry : ledger.Items())
        ledger_.push_back({entry["product"].String(), entry["transaction"].String(), entry["confirmed"].Bool()});
    RefreshReceipts();
    Engine::Current().Post([this] { Connect(); });
}

void LocalStore::Connect() {
    if (context_.faults.Has(Service::Store)) return listener_->OnStoreInitializeFailed("The store is unavailable");
    if (!context_.device.online) return Engine::Current().Post([this] { Connect(); });
    listener_->OnStoreInitialized();
    for (const Transaction& transaction : ledger_) {
        if (!transaction.confirmed) Deliver(transaction);
    }
}

const StoreProduct* LocalStore::Find(const std::string& id) const {
    const auto found = std::ranges::find(catalogue_, id, &StoreProduct::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

void LocalStore::Purchase(const std::string& id) {
    const StoreProduct* product = Find(id);
    if (!product || !context_.Reaches(Service::Store)) return Fail({id}, PurchaseFailure::StoreUnavailable);
    if (offered_) return Fail(*product, PurchaseFailure::PurchaseUnderWay);
    // As in the real stores, a consumable counts as owned until it is confirmed.
    if (!product->receipt.empty()) return Fail(*product, PurchaseFailure::AlreadyOwned);
    offered_ = product;
}

void LocalStore::Buy() {
    const StoreProduct* product = std::exchange(offered_, nullptr);
    if (!product) return;
    ledger_.push_back({product->id, "TEST." + NewToken().substr(0, 16)});
    if (!context_.Reaches(Service::Store) || !WriteLedger()) {
        ledger_.pop_back();
        return Fail(*product, PurchaseFailure::StoreUnavailable);
    }
    RefreshReceipts();
    Deliver(ledger_.back());
}

void LocalStore::Cancel() {
    if (offered_) Fail(*std::exchange(offered_, nullptr), PurchaseFailure::UserCancelled);
}

void LocalStore::Confirm(const StoreProduct& product) {
    const auto found = std::ranges::find(ledger_, product.transactionId, &Transaction::id);
    if (found == ledger_.end()) return;
    found->confirmed = true;
    if (product.consumable) ledger_.erase(found);
    WriteLedger();
    RefreshReceipts();
}

void LocalStore::Restore(std::function<void(bool)> done) {
    const bool reached = context_.Reaches(Service::Store);
    for (const Transaction& transaction : ledger_) {
        const StoreProduct* product = Find(transaction.productId);
        if (reached && product && !product->consumable) Deliver(transaction);
    }
    Engine::Current().Post([done = std::move(done), reached] { done(reached); });
}

bool LocalStore::WriteLedger() const {
    Json ledger = Json::EmptyArray();
    for (const auto& [productId, id, confirmed] : ledger_)
        ledger.Push(Json::Of({{"product", productId}, {"transaction", id}, {"confirmed", confirmed}}));
    return context_.WriteRecord(LedgerRecord, ledger);
}

void LocalStore::RefreshReceipts() {
    for (StoreProduct& product : catalogue_) {
        product = {product.id, product.consumable};
        const auto found = std::ranges::find(ledger_, product.id, &Transaction::productId);
        if (found != ledger_.end()) Stamp(product, found->id);
    }
}

void LocalStore::Deliver(const Transaction& transaction) {
    const StoreProduct* listed = Find(transaction.productId);
    if (!listed) return;
    StoreProduct product = *listed;
    Stamp(product, transaction.id);
    Engine::Current().Post([this, product] { listener_->OnStorePurchaseReceived(product); });
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailure reason) {
    Engine::Current().Post([this, product, reason] { listener_->OnStorePurchaseFailed(product, reason); });
}

// The earlier data layer's purchases: four lasting gold products, each confirmed as soon as it arrives.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "platform/Store.h"

class StoreIAP_Helper : public Component, private StoreListener {
public:
    static constexpr std::array<std::string_view, 4> productIds = {"pel_pd001", "pel_pd002", "pel_pd003", "pel_pd004"};

    void InitializePurchasing();
    bool IsInitialized() const { return store_ != nullptr; }
    void BuyProductID(const std::string& productId);
    void RestorePurchase();
    void ReturnPurchaseResult(bool success, const std::string& productId) const;

    std::vector<std::string> Got_NonConsumableItemList;  // What was owned when the store started.
    std::function<void(bool success, const std::string& productId)> _PurchaseResultCallback;

private:
    void OnFirstRun() override { InitializePurchasing(); }
    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(const std::string& reason) override;
    void OnStorePurchaseReceived(const StoreProduct& product) override;
    void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

    Store* store_ = nullptr;
};

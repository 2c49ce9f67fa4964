/*
 * Offers the gold products to the platform's store and passes the outcome of purchases to one
 * callback. InitializePurchasing registers this component as the listener, and the store's answer
 * sets store_, which is what IsInitialized tests. Until then buying and restoring are refused.
 * Products already owned at that moment are collected for GameDataMgr to grant.
 */
#include "shell/samples/StoreIAP_Helper.h"

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"

void StoreIAP_Helper::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<StoreProduct> catalogue;
    // Marked as not consumable, which fits SaveBuyGold's rule of granting each product once.
    for (std::string_view id : productIds) catalogue.push_back({.id = std::string(id), .consumable = false});
    Platform::Current().store.Start(std::move(catalogue), *this);
}

void StoreIAP_Helper::OnStoreInitialized() {
    // Set before the loop, which searches through it; from here on IsInitialized is true.
    store_ = &Platform::Current().store;
    LogInfo("OnInitialized : PASS");
    for (std::string_view id : productIds) {
        const StoreProduct* product = store_->Find(std::string(id));
        // A receipt is the sign of ownership: a product that the store does not know, or that has
        // none, is skipped.
        if (!product || product->receipt.empty()) continue;
        LogInfo("Product hasReceipt: '{}'", id);
        Got_NonConsumableItemList.emplace_back(id);
    }
}

void StoreIAP_Helper::OnStoreInitializeFailed(const std::string& reason) {
    // store_ stays null, so a later BuyProductID reports failure and InitializePurchasing may be
    // tried again.
    LogInfo("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void StoreIAP_Helper::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        // The product id is empty here, as after an exception below, while a failure that the
        // store reports carries the product's id. The callback must cope with both.
        ReturnPurchaseResult(false, "");
        return LogInfo("BuyProductID FAIL. Not initialized.");
    }
    if (!store_->Find(productId)) {
        return LogInfo(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    try {
        LogInfo("Purchasing product asychronously: '{}'", productId);
        // Starts the purchase only. Its outcome comes through OnStorePurchaseReceived or
        // OnStorePurchaseFailed; the catch covers a call that fails at once.
        store_->Purchase(productId);
    } catch (const std::exception& error) {
        ReturnPurchaseResult(false, "");
        LogInfo("BuyProductID: FAIL. Exception during purchase. {}", error.what());
    }
}

void StoreIAP_Helper::OnStorePurchaseReceived(const StoreProduct& product) {
    LogInfo("ProcessPurchase: PASS. Product: '{}'", product.id);
    // The callback runs before Confirm, so it can grant and save the product while the purchase is
    // still open. In the other order, a stop between the two could leave a confirmed purchase
    // without its goods.
    ReturnPurchaseResult(true, product.id);
    // Goes to the platform's store and not through store_, so it does not depend on
    // OnStoreInitialized having run.
    Platform::Current().store.Confirm(product);
}

void StoreIAP_Helper::OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, static_cast<int>(reason));
    ReturnPurchaseResult(false, product.id);
}

void StoreIAP_Helper::RestorePurchase() {
    if (!IsInitialized()) return LogInfo("RestorePurchases FAIL. Not initialized.");
    if (const Device& device = Device::Current(); !device.IsIos()) {
        return LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", device.OperatingSystem());
    }
    LogInfo("RestorePurchases started ...");
    // The lambda captures nothing, so it may run after this component is gone. Its argument tells
    // only whether the store was reached, not whether anything was restored.
    store_->Restore([](bool reached) {
        LogInfo("RestorePurchases continuing: {}. {}. If no further messages, no purchases available to restore.",
                reached, reached ? "The store answered" : "The store could not be reached");
    });
}

void StoreIAP_Helper::ReturnPurchaseResult(bool success, const std::string& productId) const {
    // The callback is optional, and calling an empty std::function would throw.
    if (_PurchaseResultCallback) _PurchaseResultCallback(success, productId);
}

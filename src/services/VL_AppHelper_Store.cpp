// In-app purchases, from the request to the confirmation that follows the game's grant.
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
// Asks the current platform on each call, so no reference to the store is kept between calls.
Store& AppStore() {
    return Platform::Current().store;
}

// The name is found by the enumerator's numeric value, so the array has to keep the order of
// PurchaseFailure, and a new reason needs its entry here.
const char* ReasonName(PurchaseFailure reason) {
    constexpr const char* Names[] = {"UserCancelled", "StoreUnavailable", "AlreadyOwned", "PurchaseUnderWay"};
    return Names[static_cast<int>(reason)];
}
}  // namespace

// The callback stays in place for results until a later purchase or restore replaces it. Once
// IsInitializedIAP() holds, a further call extends the list and swaps the callback but does not
// start the store again.
void VL_AppHelper::IAP_Init(const std::vector<IAP_ProductInfo>& products, PurchaseCallback retryCallback) {
    List_Product.insert(List_Product.end(), products.begin(), products.end());
    PurchaseResultCallback = std::move(retryCallback);
    if (IsInitializedIAP()) return;

    // Built from the whole list, so products added by an earlier call go to the store as well.
    std::vector<StoreProduct> catalogue;
    for (const auto& [id, consumable] : List_Product) catalogue.push_back({id, consumable});
    AppStore().Start(std::move(catalogue), *this);
}

void VL_AppHelper::OnStoreInitialized() {
    LogInfo("The store is initialised");
    isStoreReady_ = true;
    for (const IAP_ProductInfo& info : List_Product) {
        const StoreProduct* product = AppStore().Find(info.id);
        // Listed products that the store does not know, or holds no receipt for, are passed over.
        if (!product || product->receipt.empty()) continue;
        LogInfo("Product hasReceipt: '{}'", info.id);
        Got_NonConsumItemList.push_back(info.id);
    }
}

void VL_AppHelper::OnStoreInitializeFailed(const std::string& reason) {
    LogError("The store failed to initialise: {}", reason);
}

void VL_AppHelper::IAP_BuyProductID(const std::string& productId, PurchaseCallback callback) {
    // Stored before the checks, so that a refusal below reaches this caller and not the previous
    // one. Refusals are answered within this call; a purchase that gets under way is answered
    // later through OnStorePurchaseReceived or OnStorePurchaseFailed.
    PurchaseResultCallback = std::move(callback);
    if (!IsInitializedIAP()) {
        ReturnPurchaseResult(PurchaseResult::NotInitialized);
        return LogInfo("BuyProductID FAIL. Not initialized.");
    }
    if (!AppStore().Find(productId)) {
        LogInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return ReturnPurchaseResult(PurchaseResult::Failed);
    }
    LogInfo("Purchasing product asychronously: '{}'", productId);
    try {
        AppStore().Purchase(productId);
    } catch (const std::exception& error) {
        ReturnPurchaseResult(PurchaseResult::Failed);
        LogInfo("BuyProductID: FAIL. Exception during purchase. {}", error.what());
    }
}

void VL_AppHelper::OnStorePurchaseReceived(const StoreProduct& product) {
    LogInfo("Purchase received: '{}'", product.id);
    // A purchase delivered twice stays listed once, while the map below keeps the later delivery.
    if (std::ranges::count(List_PendingPurchaseComplete, product.id) == 0)
        List_PendingPurchaseComplete.push_back(product.id);
    // Must precede the answer: ReturnPurchaseResult looks the product up here, and the callback
    // may call IAP_FinishPurchase at once.
    Dic_PurchaseProduct[product.id] = product;
    ReturnPurchaseResult(PurchaseResult::Success, product.id);
}

void VL_AppHelper::OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    LogInfo("Purchase failed: '{}', {}", product.id, ReasonName(reason));
    const bool cancelled = reason == PurchaseFailure::UserCancelled;
    // Just UserCancelled becomes Cancel; AlreadyOwned, for example, is reported as Failed.
    ReturnPurchaseResult(cancelled ? PurchaseResult::Cancel : PurchaseResult::Failed, product.id);
}

// The callback and the product are copied: the one may finish the purchase, or start another.
void VL_AppHelper::ReturnPurchaseResult(PurchaseResult result, const std::string& productId) {
    // The member is not cleared, so the same callback also hears later results.
    const PurchaseCallback callback = PurchaseResultCallback;
    if (!callback) return;
    const StoreProduct* pending = IAP_GetPurchaseInfo(productId);
    const StoreProduct product = pending ? *pending : StoreProduct();
    // The pointer leads to the local copy and ends with this call, so a callback that needs the
    // product afterwards must copy it. It is null when nothing is pending under the id.
    callback(result, pending ? &product : nullptr);
}

void VL_AppHelper::IAP_RestorePurchase(PurchaseCallback callback) {
    if (!IsInitializedIAP()) {
        LogInfo("RestorePurchases FAIL. Not initialized.");
        // Answers the given callback directly and leaves the stored one as it was.
        if (callback) callback(PurchaseResult::Failed, nullptr);
        return;
    }
    if (const Device& device = Device::Current(); !device.IsIos())
        return LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", device.OperatingSystem());

    LogInfo("RestorePurchases started ...");
    PurchaseResultCallback = std::move(callback);
    AppStore().Restore([this](bool restored) {
        LogInfo("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                restored ? "True" : "False");
        // A positive reply is not answered here; the stored callback hears of purchases as
        // OnStorePurchaseReceived reports them.
        if (!restored) ReturnPurchaseResult(PurchaseResult::Failed);
    });
}

// The id is taken by value, so one passed from the pending list or the stored product outlives the
// erasing of both. An unknown or already finished id does nothing.
void VL_AppHelper::IAP_FinishPurchase(std::string pid) {
    const StoreProduct* product = IAP_GetPurchaseInfo(pid);
    if (!product) return;
    // Confirmed before the erasing, because `product` points into the map entry that is about to
    // go.
    AppStore().Confirm(*product);
    std::erase(List_PendingPurchaseComplete, pid);
    Dic_PurchaseProduct.erase(pid);
}

// The pointer leads into the map and holds until IAP_FinishPurchase erases the entry.
const StoreProduct* VL_AppHelper::IAP_GetPurchaseInfo(const std::string& productId) const {
    const auto found = Dic_PurchaseProduct.find(productId);
    return found == Dic_PurchaseProduct.end() ? nullptr : &found->second;
}

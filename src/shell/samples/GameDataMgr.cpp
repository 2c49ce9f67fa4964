/*
 * Loads the player record and the tables over a few frames and reports the steps as events.
 * LoadData adds the store helper, reads the record, then fills the tables, and isTableLoaded turns
 * true only after the last one. Gold products are granted through SaveBuyGold, for new and
 * restored purchases alike, and the record's list of granted products keeps each from paying
 * twice.
 */
#include "shell/samples/GameDataMgr.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "playerdata/AppDefines.h"
#include "playerdata/AppUtil.h"
#include "shell/samples/StoreIAP_Helper.h"
#include "tables/BuildSettings.h"
#include "tables/TableReader.h"

namespace {

namespace paths = AppDefines::constTablePath;

// In the order of StoreIAP_Helper::productIds: both arrays are read with the same index, so they
// must change together.
constexpr std::array<int64_t, 4> ProductGold = {10'000, 22'000, 130'000, 300'000};

template <class Row>
std::vector<Row> ReadTable(const char* path, std::string_view key = {}) {
    return ReadAt(path, [&] {
        const std::optional<std::string> asset = ReadAsset(path);
        if (!asset) throw TableError("missing");
        // An empty key means that the file is plain JSON; otherwise the text is decrypted before
        // it is parsed.
        const Json table = ParseTableJson(key.empty() ? *asset : AppUtil::Decrypt(*asset, key));
        // Each item goes through the Row's constructor, so one bad row throws before the table is
        // assigned, and a table is never half filled.
        return std::vector<Row>(table.Items().begin(), table.Items().end());
    });
}

template <class Row>
std::map<std::string, Row> ReadTableByName(const char* path) {
    std::map<std::string, Row> rows;
    for (const Row& row : ReadTable<Row>(path)) {
        // A repeated name is an error; a map would otherwise silently keep the first row.
        if (!rows.emplace(row.name, row).second) throw TableError(std::string(path) + " repeats " + row.name);
    }
    return rows;
}

}  // namespace

void GameDataMgr::OnFirstRun() {
    // Asked before analytics and loading start, so the answer is the state that this start found.
    isNRU = !Preferences().Has(AppDefines::constPrefKeys::DEVICE_DUID);
    StartAnalytics();
    StartTask(LoadData());
}

Task GameDataMgr::LoadData() {
    co_await NextFrame();
    SendGameEvent("LoadStart_GameData");
    InappHelper = &Owner().Add<StoreIAP_Helper>();
    co_await NextFrame();

    // Asked separately, because value_or below hides whether the record was read or newly made.
    const bool exists = AppUtil::ExistBinaryFile(paths::USER);
    UserGameData = AppUtil::LoadBinaryData<AppDefines::UserData>(paths::USER).value_or(AppDefines::UserData());
    SendGameEvent("Account_Check", "Type", std::string(exists ? "Exist" : "NEW"));

    try {
        LoadTableData();
    } catch (const TableError& error) {
        // The tables read so far stay, and the load is never reported done.
        co_return LogError("The sample tables stopped loading: {}", error.what());
    }
    SendGameEvent("LoadEnd_GameData");
    isTableLoaded = true;
}

void GameDataMgr::LoadTableData() {
    const std::string& key = BuildSettings::Get().sample_table_key;
    DataList_Stage = ReadTable<AppDefines::StageData>(paths::STAGE);
    DataDic_Upgrade = ReadTableByName<AppDefines::UpgradeData>(paths::UPGRADE);
    DataDic_Mob = ReadTableByName<AppDefines::MobData>(paths::MOB);
    Data_ListStage = ReadTable<AppDefines::DataStage>(paths::STAGE_PEL, key);
    Data_ListStatus = ReadTable<AppDefines::DataStatus>(paths::STATUS_PEL, key);
}

void GameDataMgr::SaveUserData() {
    AppUtil::SaveBinaryFile(UserGameData, paths::USER);
}

int64_t GameDataMgr::SaveBuyGold(int productIndex) {
    // at() throws for an index outside the products, which also protects the plain ProductGold
    // lookup below.
    const std::string_view id = StoreIAP_Helper::productIds.at(productIndex);
    // For product 1 the first call adds 22,000 to both counters and returns 22,000; a second call
    // returns 0 and changes nothing.
    if (std::ranges::count(UserGameData.List_GotItem, id) > 0) return 0;
    const int64_t gold = ProductGold[productIndex];
    UserGameData.GOLD.Add(gold);
    UserGameData.GOLD_ACCRUE.Add(gold);
    UserGameData.List_GotItem.emplace_back(id);
    // Saved once, after the gold and the mark are both set, so the file does not hold one without
    // the other.
    SaveUserData();
    return gold;
}

void GameDataMgr::ResorePurchaseGold() {
    const auto& ids = StoreIAP_Helper::productIds;
    // InappHelper is set in LoadData, a frame after the first run, so this must not be called
    // earlier. Repeating it is harmless, since SaveBuyGold skips what was granted.
    for (const std::string& owned : InappHelper->Got_NonConsumableItemList) {
        const auto product = std::ranges::find(ids, owned);
        // An owned id that is not among the products is passed over.
        if (product != ids.end()) SaveBuyGold(static_cast<int>(product - ids.begin()));
    }
}

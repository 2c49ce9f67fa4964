/*
 * Builds the table records from JSON rows. Every constructor reads its columns by name through
 * Cells, which turns each cell into the type of the field it is given, and a missing column or a
 * bad cell ends the construction with an exception.
 */
#include "shell/samples/SampleRecords.h"

#include "tables/TableReader.h"

namespace AppDefines {
namespace {

class Cells {
public:
    explicit Cells(const Json& row) : row_(row) {}

    template <class T>
    const Cells& Read(std::string_view key, T& field) const {
        // The key goes along with the work, and the column must be present: the field's default in
        // the header does not stand in for it.
        ReadAt(key, [&] {
            if (!row_.Has(key)) throw TableError("missing");
            // Chooses by the field's type: a vector has emplace_back and is read as a comma list.
            // std::string has none, so a text is read as a single cell.
            if constexpr (requires { field.emplace_back(); }) {
                field = ParseCommaList<typename T::value_type>(CellText(row_[key]));
            } else {
                ParseCell(CellText(row_[key]), field);
            }
        });
        return *this;
    }

private:
    // Only a reference, so a Cells must not outlive its row; the constructors below use it within
    // their own call.
    const Json& row_;
};

}  // namespace

StageData::StageData(const Json& row) {
    const Cells cells(row);
    // List_Boss decides isBoss, so a stage without bosses must leave that list empty.
    cells.Read("stage", stage).Read("seed", seed).Read("mob", List_Mob).Read("boss", List_Boss).Read("map", map);
    cells.Read("atk", atk).Read("hp", hp).Read("gold", gold).Read("max_gold", max_gold);
    cells.Read("term", term).Read("best", best);
}

UpgradeData::UpgradeData(const Json& row) {
    const Cells cells(row);
    cells.Read("name", name).Read("lv1", lv1).Read("up_add", up_add).Read("max_lv", max_lv);
    cells.Read("gold", gold).Read("gold_rate", gold_rate).Read("unlock_type", unlock_type_list);
    // The levels belong to the unlock types, so a row without types may leave the unlock_lv column
    // out; a row with types must have it.
    if (!unlock_type_list.empty()) cells.Read("unlock_lv", unlock_lv_list);
}

MobData::MobData(const Json& row) {
    Cells(row).Read("name", name).Read("atk", atk).Read("hp", hp).Read("atk_speed", atk_speed);
}

DataStage::DataStage(const Json& row) {
    Cells(row)
        .Read("name", name)
        .Read("mob", List_Mob)
        .Read("atk", atk)
        .Read("hp", hp)
        .Read("turn", turn)
        .Read("gold", gold);
    // Gives the list at least one entry, an empty name if the row has none, so code may take the
    // first mob without a test. StageData makes no such promise.
    if (List_Mob.empty()) List_Mob.emplace_back();
}

DataStatus::DataStatus(const Json& row) {
    Cells(row).Read("health", health).Read("guard", guard).Read("recovery", recovery).Read("gold", gold);
}

}  // namespace AppDefines

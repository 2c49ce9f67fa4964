// Writes the fuzz targets' first inputs from what the game itself reads and writes: its save, packed and not, a
// veteran's copy and device record as the cloud keeps them, the first rows of every packed table, a ranking board,
// the remote configuration's defaults and the translations that carry tags. Usage: fuzz_seeds FOLDER

#include <fstream>
#include <iostream>

#include "Harness.h"
#include "engine/core/Files.h"
#include "engine/data/Cipher.h"
#include "playerdata/AppDefines.h"
#include "screens/progression/RankBoard.h"
#include "tables/BuildSettings.h"
#include "tables/TableReader.h"

namespace {

namespace fs = std::filesystem;
namespace path = AppDefines::constTablePath;

class Seeds {
public:
    explicit Seeds(fs::path folder) : folder_(std::move(folder)) {}

    // Each target gets a folder of its own, since the replay driver takes every entry of one
    // folder as a seed. Writing a name again replaces the earlier file.
    void Write(std::string_view target, std::string_view name, std::string_view bytes) const {
        fs::create_directories(folder_ / target);
        std::ofstream(folder_ / target / name, std::ios::binary) << bytes;
    }

private:
    fs::path folder_;
};

// Ask hands the loader a reply callback and gives back the pair it was answered with. Only the
// text of the record is kept here.
std::string CloudRecord(TestServices& services, const std::string& node) {
    return services
        .Ask<std::pair<bool, std::string>>([&](auto reply) { VL_AppHelper::Instance().LoadGameDataCloud(node, reply); })
        .second;
}

// The order matters: the new player has to be written before OwnEverything changes the shared
// install, and the cloud records that follow are the veteran's.
void WritePlayers(const Seeds& seeds, TestPlayer& install) {
    // Saving first brings the file up to date, so the packed seed and the JSON seed describe the
    // same player.
    AppData().SavePlayerData_NoLog();
    seeds.Write("save", "new.dat", ReadFile(install.SavePath()).value());
    seeds.Write("save", "new.json", Player().ToJson());

    TestPlayer::OwnEverything();
    AppData().SavePlayerData_NoLog();
    seeds.Write("save", "veteran.dat", ReadFile(install.SavePath()).value());
    seeds.Write("save", "veteran.json", Player().ToJson());

    install.services.Ask<bool>([](auto reply) { AppData().SavePlayerDataCloud(reply); });
    // The node's name goes on a first line of its own, in the shape that SplitFirstLine takes
    // apart.
    seeds.Write("cloud", "udata", "udata\n" + CloudRecord(install.services, "udata"));
    install.services.Ask<bool>([](auto reply) { AppData().SaveDeviceID(reply); });
    seeds.Write("cloud", "adata", "adata\n" + CloudRecord(install.services, "adata"));
}

// The common table is read whole, since its rows are all different settings; the others by their first rows.
void WriteTables(const Seeds& seeds) {
    constexpr size_t kRows = 4;
    for (const char* asset :
         {path::TD_Stage, path::TD_Quest, path::TD_Mission, path::TD_DunBoss, path::TD_DunGold, path::TD_Upgrade,
          path::TD_Ability, path::TD_Orb, path::TD_Staff, path::TD_Robe, path::TD_Artifact_Eff, path::TD_Mob,
          path::TD_Skill, path::TD_Shop, path::TD_Book, path::TD_Common}) {
        // The last part of the asset's path serves both as the seed's file name and as its first
        // line, so the input itself tells which table the rows belong to.
        const std::string name = fs::path(asset).filename();
        // The packed table is decrypted before it is parsed. Each value() throws when its step
        // gave nothing, so a table that cannot be read ends the run instead of leaving an empty
        // seed.
        const Json rows =
            ParseTableJson(cipher::Decrypt(ReadAsset(asset).value(), BuildSettings::Get().table_key).value());
        Json first = Json::EmptyArray();
        for (const Json& row : rows.Items()) {
            // Checked before the push, so a table of ten rows gives four, and one of three rows
            // gives all three.
            if (name != "TD_Common" && first.Items().size() == kRows) break;
            first.Push(row);
        }
        seeds.Write("tables", name, name + "\n" + first.Dump());
    }
}

void WriteRankBoards(const Seeds& seeds) {
    const std::vector<AppDefines::RankInfo> entries{
        {"u-1f3a", "마법사", 4'200'000}, {"u-77c0", "Tovrin_77c09", 1'250'000}, {"u-0b2e", "ミナ", 980}};
    // The same entries go out in two shapes, as the board's own JSON and as a serialised list.
    // Their names mix Hangul, kana and plain letters, so the seeds hold multi-byte text.
    seeds.Write("rank_board", "board.json", RankBoard::BoardJson(entries));
    seeds.Write("rank_board", "cache.json", fields::ToJson(RankBoard::RankInfoList{entries}));
}

void WriteRemoteConfig(const Seeds& seeds) {
    Json defaults = Json::EmptyObject();
    for (const auto& [key, val] : VL_AppHelper::Instance().Settings->Default_Remote_Config) defaults.Set(key, val);
    seeds.Write("remote_config", "defaults.json", defaults.Dump());
    // Builds on the defaults, so the second seed is a full configuration too. The 900 is text
    // while the 250000 is a bare number, which puts both kinds of value in one input.
    defaults.Set("min_ver", "1.3.0");
    defaults.Set("rank_min_stage", "900");
    defaults.Set("rank_min_newbie_battle", 250000);
    seeds.Write("remote_config", "update.json", defaults.Dump());
}

// Each column of every translation row with a tag in it.
void WriteLabels(const Seeds& seeds, const fs::path& locales) {
    // Runs on across all the files, so the seeds of one language do not overwrite those of
    // another. Directory order is unspecified, so a number need not name the same text on another
    // machine.
    int count = 0;
    for (const auto& file : fs::directory_iterator(locales)) {
        if (file.path().extension() != ".tsv") continue;
        std::ifstream lines(file.path());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("<color") == std::string::npos) continue;
            // The tag was looked for in the whole row, so columns without one become seeds as
            // well.
            for (const std::string& column : SplitText(line, '\t'))
                seeds.Write("label", std::to_string(++count), column);
        }
    }
    // The hex escape ends at the "<", which is no hex digit, so a single byte 0x7F stands right
    // before the tag.
    seeds.Write("label", "nick", "Tovrin_77c09\x7f<size=400>☆");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const Seeds seeds{argv[1]};
    // Has to come before the writers, which reach the player and the services through globals as
    // well as through this reference.
    TestPlayer& install = fuzzing::Install();
    WritePlayers(seeds, install);
    WriteTables(seeds);
    WriteRankBoards(seeds);
    WriteRemoteConfig(seeds);
    WriteLabels(seeds, fs::path(TOVRIN_SOURCE_DIR) / "content/locale");
    return 0;
}

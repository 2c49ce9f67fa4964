// Draws contact sheets and frame strips of the packed art.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Backdrop.h"
#include "engine/anim/Rig.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/SpriteRenderer.h"
#include "sheets/Sheet.h"

namespace fs = std::filesystem;

namespace {

// Draws one PNG of many labelled cells, with the kind of sheet chosen on the command line. main
// fills a Request, starts an Engine and looks up the drawing function for the kind. That function
// takes its names from the Request or from a default, makes a Sheet with a view, zoom and column
// count that suit the kind, adds cells and saves. A cell is a title and a callback that puts
// objects on the stage it is given. The Engine must exist before a drawing function runs, because
// some of them reach it through Engine::Current().
struct Request {
    std::string kind;
    fs::path file;
    std::vector<std::string> names;
    std::vector<float> view;
    float zoom = 0;
    int columns = 0;
    std::string background = "#3d5a6c";

    // An empty view and a zoom or column count of zero or less mean "not given", so the kind's
    // usual value is used. A background that does not parse turns black.
    Sheet MakeSheet(Rect usualView, float usualZoom, int usualColumns) const {
        return {view.empty() ? usualView : Rect::Between({view[0], view[1]}, {view[2], view[3]}),
                zoom > 0 ? zoom : usualZoom, columns > 0 ? columns : usualColumns,
                Color::Parse(background).value_or(Color::Black)};
    }

    // The names asked for, or else all that were packed into the folder.
    std::vector<std::string> NamesOrAllIn(const std::string& folder) const {
        if (!names.empty()) return names;
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(AssetPath("art/" + folder))) all.push_back(entry.path().stem());
        // Directory order is unspecified; sorting keeps the cells in the same places from run to
        // run.
        std::ranges::sort(all);
        return all;
    }
};

// Room for the largest of the characters, and a share `slack` of its height more for their moves.
Rect ViewOfCharacters(const std::vector<std::string>& names, float slack) {
    Vec2 reach(100);
    for (const std::string& name : names) {
        // Names may come as "rig:state"; only the part before the colon names the rig.
        const Rect bounds = Animator("characters/" + name.substr(0, name.find(':'))).Bounds();
        // The wider side counts for both, which keeps x = 0 in the middle: bounds from -80 to 120
        // give a reach of 120.
        reach = glm::max(reach, Vec2(std::max(-bounds.x, bounds.Max().x), bounds.Max().y));
    }
    // The width grows by the slack on each side, twice as much as the height does. A reach of
    // (120, 300) with slack 0.2 becomes (240, 360).
    reach += Vec2(2, 1) * reach.y * slack;
    return Rect::Between({-reach.x, -40}, reach);
}

void DrawCharacters(const Request& request) {
    const std::vector<std::string> ids = request.NamesOrAllIn("characters");
    Sheet sheet = request.MakeSheet(ViewOfCharacters(ids, 0.03f), ids.size() > 12 ? 0.45f : 1, ids.size() > 12 ? 8 : 4);
    for (const std::string& id : ids)
        sheet.AddCell(id, [&](Object& stage) { stage.Add<Animator>("characters/" + id); });
    sheet.Save(request.file);
}

void DrawSprites(const Request& request) {
    // The view is made larger than this limit, so a sprite that fills it stays clear of the cell's
    // edge.
    constexpr float Room = 150;
    Sheet sheet = request.MakeSheet(Rect::Around({0, 0}, Vec2(Room + 10)), 1, 10);
    for (const std::string& prefix : request.names.empty() ? std::vector<std::string>{"icons/"} : request.names) {
        for (const std::string& name : Engine::Current().Get<Atlas>().NamesStartingWith(prefix)) {
            sheet.AddCell(fs::path(name).filename(), [&](Object& stage) {
                Object& object = stage.AddChild("sprite");
                const Vec2 size = object.Add<SpriteRenderer>(name).sprite->size;
                // Only shrinks: a 300 by 100 sprite is drawn at 0.5, a 60 by 40 one keeps its
                // size.
                object.scale = Vec2(std::min(1.f, Room / std::max(size.x, size.y)));
            });
        }
    }
    sheet.Save(request.file);
}

void DrawBackgrounds(const Request& request) {
    Sheet sheet = request.MakeSheet({-540, -30, 1080, 1200}, 0.5f, 3);
    for (const std::string& name : request.NamesOrAllIn("backgrounds")) {
        // Backgrounds asked for by name are shown at three positions, which fills one row of the
        // usual three columns; otherwise each gets a single cell.
        for (const float x : request.names.empty() ? std::vector{0.f} : std::vector{-20.f, 9.f, 240.f}) {
            const auto build = [&](Object& stage) {
                stage.Add<Backdrop>(name);
                Object& mage = stage.AddChild("mage");
                mage.SetPosition(Vec2(x - 2.5f, 1.1f));
                if (Animator::RigExists("characters/mage")) mage.Add<Animator>("characters/mage");
            };
            sheet.AddCell(fmt::format("{} at x {}", name, x), build, x);
        }
    }
    sheet.Save(request.file);
}

// A name is "rig", for a row of each of its states, or "rig:state".
void AddStrips(Sheet& sheet, const std::string& folder, const std::string& name) {
    const std::string id = name.substr(0, name.find(':'));
    const Rig& rig = Rig::Load(folder + "/" + id);
    for (const RigState& state : rig.states) {
        // A bare rig name lets every state through. A state the rig lacks matches nothing and adds
        // no row.
        if (name != id && name != id + ":" + state.name) continue;
        // One frame per column, so a strip fills exactly one row whatever --columns says.
        for (int frame = 0; frame < sheet.Columns(); ++frame) {
            // Samples the middle of equal slices: a state of 0.8 in 8 columns is shown at 0.05,
            // 0.15 and so on to 0.75.
            const float time = state.length * (frame + 0.5f) / sheet.Columns();
            const std::string title = rig.states.size() > 1 ? id + " " + state.name : id;
            sheet.AddCell(fmt::format("{} {:.2f}", title, time), [&](Object& stage) {
                Engine::Current().looksRandom = Random();  // the same particles in every frame
                Animator& animator = stage.Add<Animator>(folder + "/" + id);
                animator.Play(state.name);
                // Each cell plays the state from a new animator, so its frame does not depend on
                // the cells before it.
                animator.Advance(time);
            });
        }
    }
}

// Parsed on the first call and kept until exit, so callers may hold references into it.
const Json& Fighters() {
    static const Json fighters = Json::Parse(ReadAsset("fighters.json").value()).value();
    return fighters;
}

// One character of each body, or of the bodies asked for, in the states that show its build: walking, attacking,
// falling.
void DrawBodies(const Request& request) {
    std::map<std::string, std::string> firstOfBody;
    for (const auto& [id, fighter] : Fighters()["fighters"].Members())
        firstOfBody.try_emplace(fighter["body"].String(), id);
    std::vector<std::string> strips;
    for (const auto& [body, id] : firstOfBody) {
        if (!request.names.empty() && std::ranges::count(request.names, body) == 0) continue;
        for (const char* state : {"walk", "skill_1", "death"}) strips.push_back(id + ":" + state);
    }
    Sheet sheet = request.MakeSheet(ViewOfCharacters(strips, 0.2f), 0.4f, 8);
    for (const std::string& strip : strips) AddStrips(sheet, "characters", strip);
    sheet.Save(request.file);
}

// The effects of attacks, by default the mage's, each in a row: what is cast, what flies and what strikes.
void DrawAttacks(const Request& request) {
    std::vector<std::string> names = request.names;
    if (names.empty())
        for (const Json& attack : Fighters()["fighters"]["mage"]["attacks"].Items()) names.push_back(attack.String());
    Sheet sheet = request.MakeSheet({-450, -150, 450, 1000}, 0.2f, 8);
    for (const std::string& name : names) {
        const Json& attack = Fighters()["attacks"][name];
        // Thrown before the save, so one unknown name means no sheet is written.
        if (attack.IsNull()) throw std::runtime_error("there is no attack " + name);
        for (const char* section : {"cast", "projectile", "hit"})
            if (const Json& effect = attack[section]["effect"]; !effect.IsNull())
                AddStrips(sheet, "effects", effect.String());
    }
    sheet.Save(request.file);
}

// Effects get a fixed view because ViewOfCharacters looks for rigs under "characters/" only.
void DrawStrips(const Request& request, const std::string& folder) {
    const std::vector<std::string> names = request.NamesOrAllIn(folder);
    Sheet sheet = folder == "effects" ? request.MakeSheet({-400, -250, 800, 850}, 0.3f, 8)
                                      : request.MakeSheet(ViewOfCharacters(names, 0.2f), 0.5f, 8);
    for (const std::string& name : names) AddStrips(sheet, folder, name);
    sheet.Save(request.file);
}

}  // namespace

int main(int argc, char** argv) {
    // The keys are also the values the command line accepts, so a kind added here needs no other
    // change, and the lookup below cannot miss.
    const std::map<std::string, std::function<void(const Request&)>> kinds{
        {"characters", DrawCharacters},
        {"sprites", DrawSprites},
        {"backgrounds", DrawBackgrounds},
        {"moves", [](const Request& request) { DrawStrips(request, "characters"); }},
        {"bodies", DrawBodies},
        {"attacks", DrawAttacks},
        {"effects", [](const Request& request) { DrawStrips(request, "effects"); }}};

    Request request;
    CLI::App line("Draws contact sheets and frame strips of the packed art.");
    line.add_option("kind", request.kind)->required()->check(CLI::IsMember(kinds));
    line.add_option("file", request.file, "The PNG to write")->required();
    line.add_option(
        "names", request.names,
        "Default: all. Sprites go by prefix; moves and effects take name[:state]; bodies and attacks take their names");
    // MakeSheet reads four numbers without checking, and relies on this count.
    line.add_option("--view", request.view, "What a cell shows, in art units: left bottom right top")->expected(4);
    line.add_option("--zoom", request.zoom, "Pixels to the unit");
    line.add_option("--columns", request.columns, "Cells in a row, which is the frames in a strip");
    line.add_option("--background", request.background, "A colour such as #3d5a6c");
    // Returns from main on bad arguments or --help, before an engine is started.
    CLI11_PARSE(line, argc, argv);

    try {
        // The clock given here always returns the same default DateTime, so the art does not vary
        // with the time of the run.
        Engine engine({PackagedAssetDir(), fs::temp_directory_path(), [] { return DateTime(); }});
        kinds.at(request.kind)(request);
        // Exceptions the engine has counted rather than passed on still make the exit status 1,
        // though the sheet has been saved.
        return engine.ExceptionCount() > 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

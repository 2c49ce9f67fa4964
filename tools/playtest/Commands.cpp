/*
 * Turns one line of text into calls on the Driver and a JSON answer. RunCommand takes the first
 * word, finds its handler in the Commands table and hands it a Call, from which the handler reads
 * its remaining words in order and to which it adds its results. Handlers report failure by
 * throwing, and RunCommand turns the exception into an answer with ok false. Game state lives in
 * the Driver and carries over from line to line, while arguments and answer last for one line.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "playtest/Bot.h"
#include "playtest/Boxes.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/Pacing.h"
#include "playtest/Shortcuts.h"

namespace {

// Reads a line strictly from left to right: each call uses up what it returns, so handlers must
// ask for their arguments in the order they are typed.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips blanks first, so trailing spaces don't count as another argument.
    bool AtEnd() { return (words_ >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(words_ >> word)) throw DriverError("an argument is missing");
        return word;
    }

    // The whole word must be a number: 1e3 gives 1000, while 12x and +5 are refused. The size test
    // is written as a negation so that NaN, which fails every comparison, is refused along with
    // infinity and anything from 1e10 up.
    double Number() {
        const std::string word = Word();
        double number = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, number);
        if (result.ec != std::errc() || result.ptr != end || !(std::abs(number) < 1e10)) {
            throw DriverError(word + " is not a number");
        }
        return number;
    }

    // Absent means no index; a word that is there but is not a number still throws.
    std::optional<int> OptionalIndex() { return AtEnd() ? std::nullopt : std::optional(Cut<int>(Number())); }

    // Keeps the spaces inside the remainder, which texts, paths and JSON may contain, and is empty
    // when nothing is left.
    std::string Rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream words_;
};

// Passed by value but made of references, so copies share one reading position and one answer. It
// must not outlive the RunCommand call that made it.
struct Call {
    Driver& game;
    Arguments& args;
    Json& answer;
};

// A failed wait has two causes, told apart by whether the game is still running: the time ran out,
// or the game ended meanwhile.
void Until(Call call) {
    const std::string name = call.args.Word();
    if (call.game.WaitFor(name, call.args.Number())) return;
    throw DriverError(call.game.IsRunning() ? "timed out waiting for " + name : "quit");
}

void Tap(Call call) {
    const std::string name = call.args.Word();
    call.game.Tap(name, call.args.OptionalIndex());
}

void Press(Call call) {
    const std::string name = call.args.Word();
    call.game.Press(name, call.args.OptionalIndex());
}

// The braces matter: they guarantee that x is read before y, which function-call parentheses would
// not.
void Drag(Call call) {
    const std::string name = call.args.Word();
    call.game.Drag(name, Vec2{call.args.Number(), call.args.Number()});
}

// Any number but 0 makes the service fail; 0 lets it work again.
void Fail(Call call) {
    const std::string name = call.args.Word();
    const std::optional<Service> service = ServiceNamed(name);
    if (!service) throw DriverError("no service is named " + name);
    call.game.SetFailing(*service, call.args.Number() != 0);
}

// Controls and texts are always answered; boxes cost another walk over the scene and come only
// when the line ends in that word.
void Look(Call call) {
    Json controls = Json::EmptyArray(), texts = Json::EmptyArray();
    for (const std::string& name : call.game.TappableControls()) controls.Push(name);
    for (const auto& [name, text, fits, size] : call.game.Texts()) {
        texts.Push(Json::Of({{"name", name}, {"text", text}, {"fits", fits}, {"size", std::round(size)}}));
    }
    call.answer.Set("controls", std::move(controls));
    call.answer.Set("texts", std::move(texts));
    if (call.args.AtEnd()) return;
    if (call.args.Word() != "boxes") throw DriverError("look takes no other word than boxes");
    Json boxes = Json::EmptyArray();
    for (const DrawnBox& drawn : DrawnBoxes()) {
        Json box = Json::EmptyArray();
        // Rounded for the reader only; the breaches command measures the unrounded boxes.
        for (const float value : {drawn.box.x, drawn.box.y, drawn.box.width, drawn.box.height})
            box.Push(std::round(value));
        Json entry = Json::Of({{"kind", drawn.kind}, {"name", drawn.name}, {"box", std::move(box)}});
        if (drawn.kind == "text" || drawn.kind == "number") entry.Set("text", drawn.text);
        boxes.Push(std::move(entry));
    }
    call.answer.Set("boxes", std::move(boxes));
}

// Uses the driver's own rules object, so each call also updates where the fighters were last seen
// and the next call builds on it.
void Breaches(Call call) {
    Json breaches = Json::EmptyArray();
    for (const std::string& breach : call.game.fightRules.Breaches(DrawnBoxes())) breaches.Push(breach);
    call.answer.Set("breaches", std::move(breaches));
}

// Copies the members to the top level, so they stand beside ok instead of in an object of their
// own.
void Merge(Json& answer, const Json& members) {
    for (const auto& [key, value] : members.Members()) answer.Set(key, value);
}

void Enter(Call call) {
    if (call.args.AtEnd()) return EnterGame(call.game);
    const int stage = Cut<int>(call.args.Number());
    // The patch is everything after the stage, so its JSON may contain spaces. It is parsed before
    // the game is entered, so a malformed one changes nothing.
    const std::optional<Json> patch = call.args.AtEnd() ? Json::EmptyObject() : Json::Parse(call.args.Rest());
    if (!patch) throw DriverError("the patch is not JSON");
    // The patch goes on after the veteran is made, so it works on the finished player.
    EnterGame(call.game, [&](PlayerData& player) {
        MakeVeteran(player, stage);
        PatchPlayer(player, *patch);
    });
}

// Without a further word the bot spends; miser turns that off. No goOn is set, so no caller's test
// ends the play early.
void RunBot(Call call) {
    const double minutes = call.args.Number();
    BotStyle style;
    if (!call.args.AtEnd()) {
        if (call.args.Word() != "miser") throw DriverError("the bot knows no other style than miser");
        style.spends = false;
    }
    const BotReport report = ::PlayBot(call.game, minutes, style);
    call.answer.Set("stage", report.bestStage);
    call.answer.Set("taps", report.taps);
    call.answer.Set("boss_losses", report.bossLosses);
}

// The arguments are positional: a stage to stop at can only be given after the hours a day. What
// is left out keeps the plan's default.
void Pace(Call call) {
    PacingPlan plan;
    plan.days = call.args.Number();
    if (!call.args.AtEnd()) plan.hoursADay = call.args.Number();
    if (!call.args.AtEnd()) plan.untilStage = Cut<int>(call.args.Number());
    // Checked before any play starts: 24 passes, 0 and 25 are refused.
    if (plan.hoursADay <= 0 || plan.hoursADay > 24) throw DriverError("a day has 24 hours");
    Merge(call.answer, PlayPacing(call.game, plan).ToJson());
}

void RunMonkey(Call call) {
    const int actions = Cut<int>(call.args.Number());
    // Without a seed the run takes that of the driver's next launch. A typed one goes through
    // Number, so it must be below 1e10.
    const uint64_t seed = call.args.AtEnd() ? call.game.Seed() : Cut<uint64_t>(call.args.Number());
    const MonkeyReport report = PlayMonkey(call.game, actions, seed);
    Json trail = Json::EmptyArray();
    for (const std::string& action : report.trail) trail.Push(action);
    call.answer.Set("actions", report.actions);
    call.answer.Set("relaunches", report.relaunches);
    call.answer.Set("fault", report.fault);
    call.answer.Set("trail", std::move(trail));
}

// Plain function pointers suffice because no lambda here captures anything; all a handler needs
// comes in its Call.
const std::map<std::string, void (*)(Call)> Commands = {
    {"wait", [](Call call) { call.game.Wait(call.args.Number()); }},
    {"until", Until},
    {"tap", Tap},
    {"press", Press},
    {"release", [](Call call) { call.game.Release(); }},
    {"drag", Drag},
    {"type", [](Call call) { call.game.Type(call.args.Rest()); }},
    {"back", [](Call call) { call.game.Back(); }},
    {"away", [](Call call) { call.game.Away(call.args.Number()); }},
    {"online", [](Call call) { call.game.SetOnline(call.args.Number() != 0); }},
    {"fail", Fail},
    {"look", Look},
    {"breaches", Breaches},
    {"state", [](Call call) { Merge(call.answer, call.game.State()); }},
    {"shot", [](Call call) { call.answer.Set("draw_calls", call.game.Screenshot(call.args.Rest())); }},
    {"enter", Enter},
    {"bot", RunBot},
    {"pace", Pace},
    {"monkey", RunMonkey},
    {"relaunch", [](Call call) { call.game.Relaunch(call.args.AtEnd() ? 0 : call.args.Number()); }},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
    try {
        // Throws "quit" once the game has ended, so from then on every command, relaunch included,
        // answers that error.
        driver.GetApp();
        Arguments args(line);
        const std::string name = args.Word();
        const auto command = Commands.find(name);
        if (command == Commands.end()) throw DriverError("unknown command " + name);
        // A handler that throws halfway loses this answer with all it had set, but the frames it
        // played stay played.
        Json answer = Json::Of({{"ok", true}});
        command->second({driver, args, answer});
        return answer;
    } catch (const std::exception& error) {
        return Json::Of({{"ok", false}, {"error", error.what()}});
    }
}

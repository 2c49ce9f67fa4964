/*
 * Loads the game scene over a prepared player and drives it by running frames, with taps and
 * presses sent as pointer events rather than as direct calls. The constructor prepares the player,
 * then Enter loads the scene and cancels the battle's scheduled start, so the battle waits for
 * StartBattle. The readers look at the interface as it stands after the last frame, so what a test
 * triggers may need frames before it shows.
 */
#include "support/TestFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "battle/ChrController.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Pointer.h"
#include "playtest/Shortcuts.h"
#include "scenes/game/GameScene.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/LocalizedData.h"

namespace {

// The language's own name, which its button shows whatever the language.
constexpr std::string_view KoreanName = "한국어";

// The battle's first step, which the scene schedules a moment after it starts.
constexpr std::string_view StageStart = "StartGame_Invoke";

// Several controls can share a name, so one that CanTap refuses is passed over for the next; null
// when none qualifies.
Control* FirstTappable(std::string_view name, const Object* within) {
    for (Control* control : LiveControls(name)) {
        if (within && !control->Owner().IsWithin(*within)) continue;
        if (CanTap(*control)) return control;
    }
    return nullptr;
}

}  // namespace

TestFrame::TestFrame(Language language, DeviceKind kind, const std::function<void(PlayerData&)>& prepare)
    : install(kind) {
    SkipIntroductions(Player());
    Player().LastDungeonKey = UtcNow().DateText();  // today's keys handed out
    // Runs after the defaults above, so it can override them.
    if (prepare) prepare(Player());
    RegisterGameScene(game.engine);
    Enter(language);
}

void TestFrame::Enter(Language language) {
    LocalizedManager::Instance().ChangeGameLanguage(language);
    game.engine.LoadScene(AppDefines::constSceneName::Game);
    game.RunFrames();
    // The call has to be scheduled before it can be cancelled, hence the frame before this line.
    battle().CancelCall(StageStart);
    game.RunFrames();
}

void TestFrame::StartBattle() {
    Mage().SetPlayerStaff();
    Mage().SetPlayerRobe();
    battle().InitGame(false);
}

bool TestFrame::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the time is checked, so it is tried once even with 0 seconds, and
    // once more when the time is up.
    for (float waited = 0; !done(); waited += TestEngine::FrameSeconds) {
        if (waited >= seconds) return false;
        game.RunFrames();
    }
    return true;
}

void TestFrame::Tap(std::string_view name, const Object* within) {
    const Control* control = FirstTappable(name, within);
    if (!control) throw std::logic_error("Cannot tap: " + WhyNoneTappable(name, within));
    Tap(*control);
}

void TestFrame::Tap(const Control& control) {
    // Scrolls first, so that the centre is measured where the control ends up.
    ScrollIntoView(control);
    Pointer::Get().QueuePress(CenterOf(control));
    Pointer::Get().QueueRelease(CenterOf(control));
    game.RunFrames(2);
}

void TestFrame::Tap(Object& button) {
    Tap(button.Get<Button>());
}

void TestFrame::Press(const Control& control) {
    ScrollIntoView(control);
    Pointer::Get().QueuePress(CenterOf(control));
    game.RunFrames();
}

void TestFrame::Release(const Control& control) {
    Pointer::Get().QueueRelease(CenterOf(control));
    game.RunFrames();
}

bool TestFrame::Offers(std::string_view name, const Object* within) const {
    return FirstTappable(name, within) != nullptr;
}

std::string TestFrame::Toast() {
    if (!ui().Pan_Toast->IsActive()) return "";
    // A second call answers "" until another toast shows, because the panel is hidden here; the
    // label's text can still be read.
    ui().Pan_Toast->SetActive(false);
    return ui().lbl_toast->Text();
}

std::string TestFrame::Alert() const {
    return ui().DialogCtr->Obj_PanAlert->IsLive() ? ui().DialogCtr->lbl_alert->Text() : "";
}

void TestFrame::Pay(bool buy) {
    // These frames let a purchase that was just tapped reach the store before its offer is
    // checked.
    game.RunFrames(2);
    LocalStore& store = install.services.platform.store;
    if (!store.Offered()) throw std::logic_error("The store offers nothing");
    buy ? store.Buy() : store.Cancel();
    game.RunFrames(3);
}

int TestFrame::Flying(const Object* pool) {
    return static_cast<int>(std::ranges::count_if(pool->Children(), &Object::IsActive));
}

int TestFrame::Picture(const std::string& name) {
    const char* folder = std::getenv("TOVRIN_GALLERY");
    return SaveScreenshot((folder ? std::filesystem::path(folder) : game.dataDir.Path()) / (name + ".png"));
}

void TestFrame::ExpectReadable(std::string_view where) {
    const bool korean = LocalizedManager::Instance().CurrentLanguage() == Language::Korean;
    for (Label* label : LiveLabels()) {
        EXPECT_TRUE(label->Fits()) << where << ": " << label->Owner().name << " cannot hold \"" << label->Text() << '"';
        EXPECT_TRUE(korean || label->Text() == KoreanName || !HasKorean(label->Text()))
            << where << ": " << label->Owner().name << ": " << label->Text();
    }
}

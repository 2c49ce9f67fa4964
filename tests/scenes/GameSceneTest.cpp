// The scene as the screens' tests load it: the battle waits until a test starts it.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "support/TestFrame.h"

namespace {

TEST(GameScene, TheTestFrameHoldsTheBattleUntilATestStartsIt) {
    TestFrame frame;
    frame.game.RunSeconds(6);
    EXPECT_TRUE(Battle().chr_emList.empty());
    EXPECT_EQ(Frame().lbl_NowStage->Text(), "");

    frame.StartBattle();
    EXPECT_NE(Frame().lbl_NowStage->Text(), "");
    EXPECT_TRUE(frame.RunUntil([] { return !Battle().chr_emList.empty(); }, 10)) << "the first wave comes";
}

}  // namespace

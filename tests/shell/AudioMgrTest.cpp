/*
 * Plays sounds by name and watches the list of playing ones, which shows whether a request was
 * taken, dropped or has run out.
 */
#include "shell/AudioMgr.h"

#include <gtest/gtest.h>

#include "engine/audio/Speakers.h"
#include "support/TestEngine.h"

namespace {

TEST(AudioMgr, DropsFreshRepeatsAndWhatFindsNoChannel) {
    TestEngine test;
    const auto& playing = AudioMgr::Instance().PlayingSFX_List;
    const float length = test.engine.Get<Speakers>().LengthOf("success");
    PlaySFX("success");
    test.RunSeconds(length * 0.15f);
    PlaySFX("success");
    EXPECT_EQ(playing.size(), 1u);
    test.RunSeconds(length * 0.1f);
    PlaySFX("success");
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing.back().ch, 1);

    // Channels 2 to 15 are filled by hand; with the two real sounds that makes 16, so "click"
    // finds none free.
    for (int channel = 2; channel < 16; ++channel) AudioMgr::Instance().PlayingSFX_List.push_back({channel, "fail", 1});
    PlaySFX("click");
    EXPECT_EQ(playing.size(), 16u);
    test.RunSeconds(length + 1);
    EXPECT_TRUE(playing.empty());
}

}  // namespace

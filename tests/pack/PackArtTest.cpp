/*
 * Packs a tiny project written into a TempDir and checks both the packed result and the
 * complaints. The fixture writes one body, one set of clips and one character that uses them, and
 * Complaint runs PackArt on the folder and turns a PackError into text. One test then opens the
 * packed assets with an Engine; the other spoils the project one file at a time.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/draw/Atlas.h"
#include "pack/Pack.h"
#include "support/TempDir.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

constexpr const char* Body = R"(<svg viewBox="0 0 100 200" data-origin="50 200">
  <g id="body" data-pivot="50 150"><rect x="20" y="100" width="60" height="100" fill="#FF0000"/></g>
  <!-- worn by some --><g id="hat" data-parent="body" data-pivot="60 100" data-gear="hat"><rect width="99" height="99"/></g>
</svg>)";

// Only idle_1 has content and the other names point to it. Its track moves a tail that the body
// lacks, which a character's clips may do, while an effect's track for an unknown part is refused
// below.
constexpr const char* Clips = R"({"idle_1": {"length": 1, "tracks": {"tail": {"rot": 5}}}, "idle_2": "idle_1",
  "walk": "idle_1", "run": "idle_1", "skill_1": "idle_1", "skill_2": "idle_1", "hit_1": "idle_1", "hit_2": "idle_1",
  "evade_1": "idle_1", "evade_2": "idle_1", "death": "idle_1"})";

struct PackingArt : testing::Test {
    PackingArt() {
        Write("characters/bodies/box.svg", Body);
        Write("characters/clips/still.json", Clips);
        Write("characters/imp.json", R"({"body": "box", "clips": "still", "scale": 2, "portrait": [30, 120, 40],
                                         "recolor": {"#ff0000": "#0000ff"}})");
    }

    void Write(const std::string& name, std::string_view text) { WriteAsset(dir / "content" / name, text); }

    // Gives an empty text when packing succeeds. Only PackError is caught, so any other exception
    // fails the test.
    std::string Complaint() {
        try {
            PackArt({dir.Path(), {}, dir / "assets"});
            return "";
        } catch (const PackError& error) {
            return error.what();
        }
    }

    TempDir dir;
};

TEST_F(PackingArt, ACharacterIsDressedRecolouredScaledAndStoodOnItsOrigin) {
    // Packing happens inside Complaint, so this must come before the Engine opens the assets.
    ASSERT_EQ(Complaint(), "");
    Engine engine({dir / "assets", dir.Path()});
    const Animator imp("characters/imp");
    // The hat's pivot (60, 100) less the origin (50, 200) is (10, -100); doubled, and with y
    // turned upwards, it is (20, 200). The part has its place although the hat is not worn.
    EXPECT_EQ(imp.PartPosition("hat"), Vec2(20, 200));
    // The body's rectangle is 100 high and doubled to 200. A hat drawn from y 0 would make it
    // about 400.
    EXPECT_NEAR(imp.Bounds().height, 200, 5) << "no hat";
    EXPECT_NEAR(imp.Bounds().Center().x, 0, 1);
    // The red body comes out blue, its bytes read as alpha, blue, green, red. The recolouring also
    // matches #ff0000 to the drawing's #FF0000, whatever the case of the letters.
    EXPECT_EQ(engine.Get<Atlas>().ReadPixels(Sprite::Get("portraits/imp")).Row(50)[50], 0xffff0000);
}

TEST_F(PackingArt, NamesTheFileAndWhatIsWrongWithIt) {
    const struct {
        const char *file, *text, *problem;
    } cases[]{
        {"effects/a.json", R"({"length": 1, "parts": [{"sprite": "fx/none"}]})", "fx/none"},
        {"effects/a.json", R"({"length": 1, "tracks": {"ring": {"x": 1}}})", "ring"},
        {"effects/a.json", R"({"length": 1, "parts": [{"id": "loop", "parent": "loop"}]})", "loop"},
        {"effects/a.json", R"({"states": {"open": {"length": 1, "next": "shut"}}})", "shut"},
        {"effects/a.json", R"({"length": 1, "parts": [{"colour": "#fff"}]})", "colour"},
        {"effects/a.json", R"({"extends": "a"})", "itself"},
        {"backgrounds/B.json", R"({"layers": [{"sprite": "hills"}]})", "hills"},
        {"characters/c.json", R"({"body": "box", "clips": "still", "gear": ["cape"]})", "cape"},
        {"characters/c.json", R"({"body": "box", "clips": "still", "recolor": {"#FF0001": "#000"}})", "#FF0001"},
        {"art/d.svg", R"(<svg viewBox="0 0 9 9"><text/></svg>)", "<text>"},
        {"art/d.svg", R"(<svg viewBox="0 0 9 9"><g)", "ends"},
    };
    for (const auto& [file, text, problem] : cases) {
        Write(file, text);
        EXPECT_THAT(Complaint(), AllOf(HasSubstr(file), HasSubstr(problem)));
        // Removed again so that the next complaint can only come from the next case.
        std::filesystem::remove(dir / "content" / file);
    }
    // Comes last because it overwrites the clips that the fixture's own character uses. The
    // complaint names imp.json, the character left without idle_2, and not the clips file.
    Write("characters/clips/still.json", R"({"idle_1": {"length": 1}})");
    EXPECT_THAT(Complaint(), AllOf(HasSubstr("imp.json"), HasSubstr("idle_2")));
}

}  // namespace

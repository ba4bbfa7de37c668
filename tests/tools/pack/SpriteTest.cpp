/*
 * Packs SVG sheets into atlases and checks the sprites' pixels and borders, or the mistakes with
 * their file and line. PackSheets writes the sheets as numbered files and runs only the atlas
 * step; the first test then mounts the package and reads colors through Sample.
 */
#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/Packer.h"
#include "tools/pack/sprites/Atlases.h"

namespace Pack {
namespace {

using Engine::Color;
using Engine::Sprite;

class SpriteTest : public Testing::EngineTest {
protected:
    // Gives the mistakes.
    std::vector<std::string> PackSheets(const std::vector<std::string>& sheets) {
        const auto content = Testing::TempFolder() / "content";
        // Sheets are named by their index and the folder isn't emptied, so a later call in the
        // same test replaces 0.svg. One with fewer sheets than the call before would still pack
        // the old extra ones.
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_TRUE(Base::WriteFileSafely(content / "sprites" / (std::to_string(i) + ".svg"), sheets[i]));
        }
        Packer packer(content, Testing::TempFolder() / "cache");
        packer.Run({{}, {ImportAtlases}, {}}, m_Package);
        return packer.GetMistakes();
    }

    // At that share of the sprite, from its bottom left.
    static Color Sample(const Sprite& sprite, Engine::Vector2 share) {
        // Shares outside 0 to 1 are allowed and read the page around the sprite. Rounding down,
        // not toward zero, keeps such points on the right pixel.
        const glm::ivec2 at = glm::floor(sprite.GetRect().GetMin() + sprite.GetRect().GetSize() * share);
        return sprite.GetTexture()->GetBitmap().GetPixel(at.x, at.y);
    }

    const std::filesystem::path m_Package = Testing::TempFolder() / "test.obb";
};

TEST_F(SpriteTest, VariantsAndBorrowedArtReachTheirAtlases) {
    // The variants' two rows turn one symbol into flag_red and flag_blue. Each sheet has its own
    // #shape: in Flags the upper half of the sprite, in Copies the lower left quarter, as y runs
    // down in SVG. The copy takes flag_blue's art, size and slices and draws its green shape over
    // that.
    ASSERT_THAT(PackSheets({R"svg(<svg atlas="Flags" viewBox="0 0 40 20">
                                 <defs><rect id="shape" width="40" height="10"/></defs>
                                 <variants id="sides"> name paint
                                                       red #FF0000
                                                       blue #0000FF </variants>
                                 <symbol id="flag_{name}" each="sides" slice="1 2 3 4">
                                   <use href="#shape" fill="down({paint} {paint})"/></symbol></svg>)svg",
                            R"svg(<svg atlas="Copies">
                                 <defs><rect id="shape" y="10" width="20" height="10" fill="#00FF00"/></defs>
                                 <symbol id="copy@2x" like="flag_blue"><use href="#shape"/></symbol></svg>)svg"}),
                testing::IsEmpty());
    Engine::Package::Mount(m_Package);

    const auto red = Engine::Assets::Find<Sprite>("flag_red");
    // Looking a sprite up by name and through its atlas must lead to the same object.
    ASSERT_EQ(red, Engine::Assets::Find<Engine::SpriteAtlas>("Flags")->Find("flag_red"));
    EXPECT_EQ(red->GetSize(), Engine::Vector2(40, 20));
    // The slices 1 2 3 4 come out with the second and fourth exchanged.
    EXPECT_EQ(red->GetBorder(), Engine::Vector4(1, 4, 3, 2));
    EXPECT_EQ(Sample(*red, {0.5f, 0.75f}), Color::Red);
    EXPECT_EQ(Sample(*red, {-0.02f, 0.75f}), Color::Red) << "The edge is repeated into the gutter";
    // The shape covers only the upper half, so below it the sprite is clear.
    EXPECT_EQ(Sample(*red, {0.5f, 0.25f}).a, 0);

    const auto copy = Engine::Assets::Find<Engine::SpriteAtlas>("Copies")->Find("copy@2x");
    EXPECT_EQ(copy->GetBorder(), red->GetBorder());
    // The upper right holds only the borrowed blue, and the lower left, next, only the copy's own
    // green.
    EXPECT_EQ(Sample(*copy, {0.75f, 0.75f}), Color::Blue);
    EXPECT_EQ(Sample(*copy, {0.25f, 0.25f}), Color::Green);
}

TEST_F(SpriteTest, MistakesAreRefusedWithFileAndLine) {
    // The sheet is 8 units wide, so slices of 5 from both sides would need 10. An href may only
    // name something drawn, never a file.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<symbol id="a"><g></symbol>)", "mismatched tag"},
        {R"(<symbol id="a"><use href="#b"/></symbol>)", "nothing is named #b"},
        {R"(<symbol id="a"><image href="/etc/passwd"/></symbol>)", "href must be #name"},
        {R"(<symbol id="a"><rect fill="{paint}"/></symbol>)", "no variant column fills {paint}"},
        {R"(<symbol id="a" each="b"/>)", "no variants named b"},
        {R"(<symbol id="a" slice="5"/>)", "the slices leave nothing to stretch"},
        {R"(<symbol id="a" density="500"/>)", "viewBox times density"},
        {R"(<symbol id="a"/><symbol id="a"/>)", "a is also defined"},
        {R"(<rect/>)", "expected <symbol>"},
    };
    for (const auto& [body, mistake] : cases) {
        EXPECT_THAT(PackSheets({"<svg atlas=\"A\" viewBox=\"0 0 8 8\">\n" + body + "</svg>"}),
                    testing::ElementsAre(testing::HasSubstr("sprites/0.svg:2: " + mistake)));
    }
}

}  // namespace
}  // namespace Pack

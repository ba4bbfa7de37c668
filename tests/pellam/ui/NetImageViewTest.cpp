/*
 * Checks picture views that load by URL from a local server, or by user id from a scripted social
 * network. Test pictures are told apart by their width alone. A view shows its texture once the
 * resource behind it has arrived, and the resource it showed before is then let go. Profile
 * pictures are also kept as files, so a second showing needs no request.
 */
#include "pellam/ui/widgets/NetImageView.h"

#include "base/File.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "pellam/resources/ResFactory.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/kinds/FBPhotoRes.h"
#include "pellam/sdk/facebook/FBPhotoView.h"
#include "platform/social/DesktopSocialNetwork.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;

namespace {

class PictureViews : public Testing::PanelTest {
protected:
    static std::string Picture(int width) { return Engine::Bitmap::Blank(width, 4).EncodePng(); }
    // The width of the picture on show; 0 for none.
    static int Shown(Handle<NetImageView> view) {
        const auto image = view->GetComponent<Engine::RawImage>();
        return image->IsEnabled() ? image->GetTexture()->GetWidth() : 0;
    }
};

TEST_F(PictureViews, AViewKeepsItsPictureUntilTheNextHasArrived) {
    const Testing::WebServer server;
    server.Put("/a", Picture(3));
    server.Put("/b", Picture(5));
    const auto view = Show("{RawImage: {}, NetImageView: {m_HideWhenLoading: false}}")->GetComponent<NetImageView>();
    view->SetImageUrl(server.GetUrl("/a"));
    EXPECT_EQ(Shown(view), 0);
    ASSERT_TRUE(AwaitOutside([&] { return Shown(view) == 3; }));

    view->SetImageUrl(server.GetUrl("/b"));
    EXPECT_EQ(Shown(view), 3);
    ASSERT_TRUE(AwaitOutside([&] { return Shown(view) == 5; }));
    // The old picture's resource may be released only after the new one has taken its place, which
    // these steps allow for.
    Step(2);
    EXPECT_FALSE(ResMgr::S()->GetRes("NetImage:" + server.GetUrl("/a"), false));

    AllowError("Nothing:x");
    // Nothing can be loaded under this prefix, so the old picture goes at once; it is kept only
    // while a next one is on its way.
    view->SetPrefixKey("Nothing:");
    view->SetImageUrl("x");
    EXPECT_EQ(Shown(view), 0);
}

TEST_F(PictureViews, AProfilePictureIsFetchedOnceAndAgainWhenItsFileIsDamaged) {
    EXPECT_EQ(FBPhotoRes::URL2FBGetParam("42"), "/42/picture");
    EXPECT_EQ(FBPhotoRes::URL2FBGetParam("42?100"), "/42/picture");

    ResFactory::RegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY), &FBPhotoRes::Allocate);
    auto& network = Platform::SocialNetwork::Install<Platform::DesktopSocialNetwork>();
    const std::string picture = Picture(8);
    network.ScriptReply("/42/picture?width=64&height=32", {.picture = {picture.begin(), picture.end()}});
    const auto view =
        Show("{RawImage: {}, FBPhotoView: {m_PhotoWidth: 64, m_PhotoHeight: 32}}")->GetComponent<FBPhotoView>();
    const auto showAgain = [&] {
        const UserInfoBase user{.userID = "42"};
        // Dropping the user and stepping lets the resource go, so the next showing has to read the
        // file or ask the network again.
        view->SetUserBase(nullptr);
        Step(2);
        view->SetUserBase(&user);
        Wait(0.5);
        return std::pair(Shown(view), static_cast<int>(network.GetRequests().size()));
    };
    EXPECT_EQ(showAgain(), std::pair(8, 1));
    EXPECT_EQ(showAgain(), std::pair(8, 1));

    ExpectError("WWW Error:");
    // The damaged file costs one empty showing without a request; the showing after that fetches
    // the picture anew, which makes 2 requests.
    ASSERT_TRUE(Base::WriteFileSafely(FBPhotoRes::Allocate("FBPhoto:42?64&32")->localResPath(), "junk"));
    EXPECT_EQ(showAgain(), std::pair(0, 1));
    EXPECT_EQ(showAgain(), std::pair(8, 2));
}

}  // namespace

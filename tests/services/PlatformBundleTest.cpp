// A bundle made over the local one, as a build with a real service makes it: whose bundle is current while each
// lives, and which of the local sheets it gets.
#include <gmock/gmock.h>

#include "scenes/ServiceSheets.h"
#include "support/TestServices.h"

namespace {

// Sells nothing: it only has to be another store than the local one.
class RealStore : public Store {
public:
    void Start(std::vector<StoreProduct>, StoreListener&) override {}
    const StoreProduct* Find(const std::string&) const override { return nullptr; }
    void Purchase(const std::string&) override {}
    void Confirm(const StoreProduct&) override {}
    void Restore(std::function<void(bool)>) override {}
};

class PlatformBundle : public testing::Test {
protected:
    // The local bundle with the real store in place of the test store.
    Platform WithRealStore() {
        const Platform& local = services.platform.Bundle();
        return {.device = local.device,
                .cloud = local.cloud,
                .accounts = local.accounts,
                .database = local.database,
                .remoteConfig = local.remoteConfig,
                .cloudAnalytics = local.cloudAnalytics,
                .analytics = local.analytics,
                .google = local.google,
                .apple = local.apple,
                .store = realStore,
                .ads = local.ads,
                .notifications = local.notifications,
                .vibrator = local.vibrator,
                .webViews = local.webViews,
                .http = local.http};
    }

    // The names of the sheets that the bundle gets.
    std::vector<std::string> SheetsOf(Platform& bundle) {
        BuildServiceSheets(services.game.engine, bundle);
        Object& canvas = *services.game.engine.PersistentRoot().FindDescendant("ServiceSheets");
        std::vector<std::string> names;
        for (const char* sheet : {"Obj_SignIn", "Obj_Store", "Obj_Ad"}) {
            if (canvas.FindDescendant(sheet)) names.emplace_back(sheet);
        }
        return names;
    }

    TempDir data, cloud;
    TestServices services{DeviceKind::Android, data, cloud};
    RealStore realStore;
};

TEST_F(PlatformBundle, AScopeGivesBackTheBundleItReplacedWhicheverEndsFirst) {
    Platform& local = services.platform.Bundle();
    ASSERT_EQ(Platform::CurrentOrNull(), &local);
    Platform real = WithRealStore();
    {
        const Platform::Scope scope(real);
        EXPECT_EQ(&Platform::Current().store, &realStore);
    }
    EXPECT_EQ(Platform::CurrentOrNull(), &local);

    Platform other = WithRealStore();
    auto outer = std::make_optional<Platform::Scope>(real);
    const Platform::Scope inner(other);
    outer.reset();
    EXPECT_EQ(Platform::CurrentOrNull(), &other) << "an older scope that ends takes only its own bundle away";
}

TEST_F(PlatformBundle, ARealStoreGetsNoTestStoreSheetAndTheOtherSheetsStillShow) {
    Platform real = WithRealStore();
    const Platform::Scope scope(real);
    EXPECT_THAT(SheetsOf(real), testing::ElementsAre("Obj_SignIn", "Obj_Ad"));

    services.platform.identity.SignIn({}, [](const auto&) {});
    services.game.RunFrames(2);
    EXPECT_TRUE(services.game.engine.PersistentRoot().FindDescendant("Obj_SignIn")->IsActive());
}

// A build's class that forgets the scope over its bundle would leave the game on the local store in silence.
TEST_F(PlatformBundle, ServicesWhoseBundleIsNotCurrentAreRefused) {
    class Services : public PlatformServices {
    public:
        explicit Services(Platform bundle) : bundle_(bundle) {}
        Platform& Bundle() override { return bundle_; }

    private:
        Platform bundle_;
    };
    EXPECT_NO_THROW(RequireCurrent(services.platform));
    Services unscoped(WithRealStore());
    EXPECT_THROW(RequireCurrent(unscoped), std::logic_error);
    const Platform::Scope scope(unscoped.Bundle());
    EXPECT_NO_THROW(RequireCurrent(unscoped));
}

TEST_F(PlatformBundle, TheLocalBundleGetsEverySheet) {
    EXPECT_THAT(SheetsOf(services.platform.Bundle()), testing::ElementsAre("Obj_SignIn", "Obj_Store", "Obj_Ad"));
}

}  // namespace

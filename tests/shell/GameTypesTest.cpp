#include <gtest/gtest.h>

#include <sstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "shell/GameTypes.h"

namespace rh {
namespace {

// The shipped content names engine and game types alike (the start panel, the camera fit).
TEST(GameTypes, ShippedContentPassesTheCheck) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    ContentLoader loader(registry);
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(loader, ROLLHAVEN_TEST_CONTENT, out), 0) << out.str();
}

}  // namespace
}  // namespace rh

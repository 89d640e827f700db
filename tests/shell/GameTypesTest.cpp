#include <gtest/gtest.h>

#include <sstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "shell/GameTypes.h"

namespace rh {

// The shipped content names the game's types, so it is checked with every type registered,
// as the executable does.
TEST(GameTypes, ShippedContentPassesTheCheck) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    ContentLoader loader(registry);
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(loader, ROLLHAVEN_TEST_CONTENT, out), 0) << out.str();
}

}  // namespace rh

#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "ContentTestTypes.h"

namespace rh {
namespace {

using namespace testing_content;

TEST(ComponentRegistry, ANameOrTypeRegisteredTwiceIsAProgrammingError) {
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    EXPECT_THROW(registry.Register<Listener>("Counter"), std::logic_error);
    EXPECT_THROW(registry.Register<Listener>("Listener2"), std::logic_error);
    EXPECT_THROW(registry.Register<Graphic>("Graphic"), std::logic_error);
    ASSERT_NE(registry.FindComponentType("Counter"), nullptr);
    EXPECT_EQ(registry.FindComponentType("Listener2"), nullptr) << "a refused registration leaves nothing behind";
    EXPECT_EQ(registry.FindComponentType("Nope"), nullptr);
}

}  // namespace
}  // namespace rh

/*
 * Checks how assets from several JSON documents are collected, linked and looked up. Each test
 * adds documents one by one, which gathers faults in one shared list, then calls ResolveAll before
 * it looks at links or asks for assets.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "../content/ContentTestTypes.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

using namespace testing_content;

TEST(AssetCatalogue, AssetsNameEachOtherAcrossFilesInAnyOrder) {
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    AssetCatalogue assets(registry);
    ContentFaults faults;
    // A names B before any document has defined B, so the link can only be complete once
    // ResolveAll has run.
    assets.AddDocument(ParseJson(R"({"assets": [{"type": "Signalled", "name": "A", "Next": "B"}]})"),
                       "assets/1.json", faults);
    assets.AddDocument(ParseJson(R"({"assets": [{"type": "Signalled", "name": "B", "Next": "A"}]})"),
                       "assets/2.json", faults);
    assets.ResolveAll(faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    auto* a = assets.Get<Signalled>("A");
    auto* b = assets.Get<Signalled>("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Next, b);
    EXPECT_EQ(b->Next, a);
    EXPECT_EQ(a->Name(), "A");
    // A known name asked for as the wrong type gives null, just like an unknown name.
    EXPECT_EQ(assets.Get<Other>("A"), nullptr);
    EXPECT_EQ(assets.Get<Signalled>("C"), nullptr);
    EXPECT_EQ(assets.All<Signalled>(), (std::vector<Signalled*>{a, b}));
    EXPECT_EQ(assets.TypeNameOf(*a), "Signalled");
}

TEST(AssetCatalogue, DuplicateNamesKeepTheFirstAndAreFaults) {
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    AssetCatalogue assets(registry);
    ContentFaults faults;
    assets.AddDocument(ParseJson(R"({"assets": [{"type": "Signalled", "name": "A", "Priority": 1}]})"),
                       "assets/1.json", faults);
    // The second A has another type, so this also shows that names are shared across types. The
    // fault is placed in the later file and points back to the first.
    assets.AddDocument(ParseJson(R"({"assets": [{"type": "Other", "name": "A"}]})"), "assets/2.json",
                       faults);
    assets.ResolveAll(faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].ToString(),
              "assets/2.json: /assets/0/name: duplicate asset name 'A' (first in assets/1.json at /assets/0)");
    ASSERT_NE(assets.Get<Signalled>("A"), nullptr);
    EXPECT_EQ(assets.Get<Signalled>("A")->Priority, 1);
}

}  // namespace
}  // namespace rh

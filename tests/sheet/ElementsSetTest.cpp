/*
 * Loads a small set of templates and assets from JSON text and follows it to live objects on a
 * grid. The fixture registers the component types, adds both documents and then resolves the
 * assets, which refer to templates and to each other by name. The tests read the resolved library
 * and sets first, then let a matrix turn a set's cells into children placed by the grid beside it.
 * Template and library ids travel from the library through the set to the placed element.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/ElementsMatrix.h"
#include "sheet/EmpireElementBinding.h"
#include "sheet/FieldsElementsSet.h"
#include "sheet/Grid2d.h"
#include "game/GameTypes.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

/// An element kind known to content, counting Setup and refresh calls.
class CountingElement : public EmpireElement {
public:
    int setups = 0;
    int refreshes = 0;
    // Neither override calls the base class, so a call leaves nothing behind but its count.
    void Setup() override { ++setups; }
    void StatusRefresh() override { ++refreshes; }
};

// Field and Pond differ in the listener, which lets one event show that a refresh reaches an
// element through its own template. Rock is a valid template that the library below leaves out.
constexpr const char* kTemplates = R"({"templates": [
    {"name": "Field", "components": [{"type": "CountingElement"},
        {"type": "GameEventListener", "Event": "Refresh", "Response": [{"action": "CountingElement.StatusRefresh"}]}]},
    {"name": "Pond", "components": [{"type": "CountingElement"}]},
    {"name": "Rock", "components": []},
    {"name": "Matrix", "components": [{"type": "Grid2d", "cells": [2, 2], "cellSize": [1, 1]}, {"type": "ElementsMatrix"}]}
]})";
// Field stands under two keys and key 5 is left free, for the duplicate and missing key lookups.
// Village gives no Elements, so it keeps its default size.
constexpr const char* kAssets = R"({"assets": [
    {"type": "GameEvent", "name": "Refresh"},
    {"type": "ElementsLibrary", "name": "FieldsLibrary", "Id": 3, "ElementsTemplates": {"1": "Field", "4": "Pond", "6": "Field"}},
    {"type": "FieldsElementsSet", "name": "Fields", "ElementsLibrary": "FieldsLibrary",
     "Elements": [["Field", null], [null, "Pond"]]},
    {"type": "BuildingsElementsSet", "name": "Village", "Name": "village_1"}
]})";

struct SheetContent : ::testing::Test {
    ComponentRegistry registry;
    AssetCatalogue assets{registry};
    TemplateLibrary templates{registry, assets};
    ContentFaults faults;
    Engine engine;

    void SetUp() override {
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        // Templates name this type as a component and in the StatusRefresh action, so it is
        // registered before the documents are added.
        BindEmpireElement(registry.Register<CountingElement>("CountingElement"));
        // The catalogue is built before the template library, whose constructor takes it, so the
        // link back has to be set afterwards.
        assets.SetTemplates(&templates);
        templates.AddDocument(ParseJson(kTemplates), "templates/t.json", faults);
        assets.AddDocument(ParseJson(kAssets), "assets/a.json", faults);
        assets.ResolveAll(faults);
        // The loading steps share one fault list, so one check covers them and shows the first
        // fault.
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    }
};

TEST_F(SheetContent, LibraryKeysAndSetCellsLoadFromContent) {
    const auto* library = assets.Get<ElementsLibrary>("FieldsLibrary");
    const auto* set = assets.Get<FieldsElementsSet>("Fields");
    ASSERT_NE(library, nullptr);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(library->GetElementId(templates.Find("Field")), 1);  // the first key holding it
    // Rock exists as a template but has no key in this library, and -1 stands for that.
    EXPECT_EQ(library->GetElementId(templates.Find("Rock")), -1);
    // The capture is on just around the failing lookup, whose message is checked along with its
    // null result.
    Log::SetCapture(true);
    EXPECT_EQ(library->GetElement(5), nullptr);
    EXPECT_NE(Log::Captured().find("no template under key 5"), std::string::npos);
    Log::SetCapture(false);
    EXPECT_EQ(set->Cells(), (GridCells{2, 2}));
    EXPECT_EQ(set->GetTemplateId(0, 0), 1);
    EXPECT_EQ(set->GetTemplateId(1, 1), 4);
    EXPECT_EQ(set->GetTemplateId(1, 0), -1);  // empty cell
    EXPECT_EQ(set->GetTemplateLibraryId(), 3);
    // Find goes by the library's Id, not its asset name: 3 matches, and 4 gives null.
    EXPECT_EQ(ElementsLibrary::Find({library}, 3), library);
    EXPECT_EQ(ElementsLibrary::Find({library}, 4), nullptr);
}

TEST_F(SheetContent, SetsStartAtTheirDefaultSizeAndIndexAlongRows) {
    EXPECT_EQ(FieldsElementsSet().Cells(), (GridCells{4, 1}));
    const auto* village = assets.Get<BuildingsElementsSet>("Village");
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(village->Cells(), (GridCells{3, 2}));
    EXPECT_EQ(village->Name, "village_1");
    BuildingsElementsSet set;
    std::vector<std::vector<const Template*>> columns(3, std::vector<const Template*>(2, nullptr));
    columns[1][1] = templates.Find("Pond");
    set.SetElements(columns);
    // The index is x + y * width, here 1 + 1 * 3 = 4; counting down the columns would give 3.
    EXPECT_EQ(set.GetElement(4), templates.Find("Pond"));  // index 4 is cell (1, 1) of a 3 x 2 set
    // A 3 x 2 set ends at index 5, so 6 is the first index past the end and gives null.
    EXPECT_EQ(set.GetElement(6), nullptr);
}

TEST_F(SheetContent, PopulatePlacesCopiesOnTheGridWithTemplateInfoAndRefreshFollowsTheEvent) {
    SceneObject* matrixObject = templates.Instantiate("Matrix", engine);
    ASSERT_NE(matrixObject, nullptr);
    auto* matrix = matrixObject->GetComponent<ElementsMatrix>();
    auto* grid = matrixObject->GetComponent<Grid2d>();
    engine.CreateObject("Old", matrixObject);
    matrix->Populate(assets.Get<FieldsElementsSet>("Fields"));
    // No frame runs between Populate and this count, so the old child must leave the child list at
    // once.
    ASSERT_EQ(matrixObject->ChildCount(), 2u);  // the old child is gone, empty cells make nothing
    auto* field = matrixObject->Child(0)->GetComponent<CountingElement>();  // (0, 0) comes first
    auto* pond = matrixObject->Child(1)->GetComponent<CountingElement>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(field->TemplateId(), 1);
    EXPECT_EQ(pond->TemplateId(), 4);
    EXPECT_EQ(pond->TemplateLibraryId(), 3);
    EXPECT_EQ(field->setups, 1);
    // The expected place is asked from the grid itself, so the check holds for whichever alignment
    // the grid has.
    EXPECT_FLOAT_EQ(pond->Object().WorldPosition().x, grid->GetPosition(1, 1).x);
    EXPECT_FLOAT_EQ(pond->Object().WorldPosition().y, grid->GetPosition(1, 1).y);

    assets.Get<GameEvent>("Refresh")->Trigger(nullptr);
    EXPECT_EQ(field->refreshes, 1);  // bound in its template
    EXPECT_EQ(pond->refreshes, 0);   // not bound

    // The children are made anew, so field and pond must not be used after this call. A count of 4
    // would mean that the former copies had stayed.
    matrix->Populate(nullptr);  // the remembered set again
    EXPECT_EQ(matrixObject->ChildCount(), 2u);
}

}  // namespace
}  // namespace rh

#include "sheet/SheetTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Template.h"
#include "platform/log/Log.h"
#include "progression/VillageTheme.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/ElementsMatrix.h"
#include "sheet/FieldsElementsSet.h"
#include "sheet/Grid2d.h"
#include "sheet/SOElementsLibrary.h"

namespace rh {

namespace {

// "cells": [columns, rows]. Any other shape keeps the default size, with a warning naming it.
bool CellsOf(const std::vector<std::int32_t>& list, const std::string& owner, GridCells& out) {
    if (list.size() != 2 || list[0] < 0 || list[1] < 0) {
        Log::Warning(owner + ": \"cells\" takes two counts, [columns, rows], neither negative");
        return false;
    }
    out = {list[0], list[1]};
    return true;
}

template <class Set>
void BindSet(TypeBinder<Set, Asset> binder, const std::string& name) {
    binder.Field("ElementsLibrary", &ElementsSet::ElementsLibrary)
        .template Property<std::vector<std::vector<const Template*>>>(
            "Elements", [](Set& s, std::vector<std::vector<const Template*>> columns) { s.SetElements(std::move(columns)); })
        .template Property<std::vector<std::int32_t>>("cells", [name](Set& s, std::vector<std::int32_t> list) {
            GridCells cells;
            if (CellsOf(list, name, cells)) s.SetCells(cells);
        });
}

}  // namespace

void RegisterSheetTypes(ComponentRegistry& registry) {
    registry.Enum<AlignmentH>({{"Left", AlignmentH::Left}, {"Right", AlignmentH::Right}});
    registry.Enum<AlignmentV>({{"Bottom", AlignmentV::Bottom}, {"Top", AlignmentV::Top}});
    registry.Register<Grid2d>("Grid2d")
        .Field("AlignH", &Grid2d::AlignH)
        .Field("AlignV", &Grid2d::AlignV)
        .Property<std::vector<std::int32_t>>("cells",
                                             [](Grid2d& g, std::vector<std::int32_t> list) {
                                                 GridCells cells;
                                                 if (CellsOf(list, "Grid2d", cells)) g.SetCells(cells);
                                             })
        .Property<Vec2>("cellSize", [](Grid2d& g, Vec2 size) { g.SetCellSize(size); })
        .Property<Vec2>("cellGap", [](Grid2d& g, Vec2 gap) { g.SetCellGap(gap); })
        .Action("Arrange", &Grid2d::Arrange);
    registry.Register<ElementsMatrix>("ElementsMatrix");

    registry.RegisterAsset<ElementsLibrary>("ElementsLibrary")
        .Field("Id", &ElementsLibrary::Id)
        .Field("TemplateTag", &ElementsLibrary::TemplateTag)
        .Field("ElementsTemplates", &ElementsLibrary::ElementsTemplates);
    registry.RegisterAsset<SOElementsLibrary>("SOElementsLibrary")
        .Field("Id", &SOElementsLibrary::Id)
        .Field("Elements", &SOElementsLibrary::Elements);
    BindSet(registry.RegisterAsset<FieldsElementsSet>("FieldsElementsSet"), "FieldsElementsSet");
    auto buildings = registry.RegisterAsset<BuildingsElementsSet>("BuildingsElementsSet");
    buildings.Field("Name", &BuildingsElementsSet::Name).Field("Theme", &BuildingsElementsSet::Theme);
    BindSet(buildings, "BuildingsElementsSet");
}

}  // namespace rh

#pragma once

namespace rh {

class ComponentRegistry;

/// Registers the sheet's shared content types: the element libraries and sets, the grid and
/// the elements matrix. Element kinds bind the shared element fields with BindEmpireElement.
/// Also the constructions and fields below, and the sheet's command kinds as save records.
void RegisterSheetTypes(ComponentRegistry& registry);
/// The construction sheet: ConstructionsController, ConstructionBox, InnerBox, BridgeController.
void RegisterConstructionTypes(ComponentRegistry& registry);
/// The fields: FieldsController, FieldController, HarvestingBox.
void RegisterFieldTypes(ComponentRegistry& registry);
/// A building's storage: BuildingStorage, StorageBoxUI, and the stacked layout (StackArranger,
/// StackElement, Area2d).
void RegisterStorageTypes(ComponentRegistry& registry);

}  // namespace rh

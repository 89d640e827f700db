/*
 * Gives the sheet's fields their bridge ids and turns them into save records and back. On a new
 * game the ids are dealt out by child order; on resume each field takes its id from its own
 * record, so a skipped record does not shift the bridges of the fields after it.
 */
#include "sheet/FieldsController.h"

#include <string>

#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "sheet/ElementsLibrary.h"
#include "sheet/FieldController.h"

namespace rh {

std::vector<FieldController*> FieldsController::Fields() const {
    std::vector<FieldController*> out;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* f = Object().Child(i)->GetComponent<FieldController>()) out.push_back(f);
    return out;
}

void FieldsController::Populate(const ElementsSet* elements) {
    ElementsMatrix::Populate(elements);
    const std::vector<FieldController*> fields = Fields();
    if (fields.size() != BridgesId.size())
        Log::Warning("fields controller: " + std::to_string(fields.size()) + " fields but " +
                     std::to_string(BridgesId.size()) + " bridge ids");
    // Runs after the base has populated the children. With 4 fields and 3 ids, the fourth field
    // keeps the BridgeId it already had.
    for (std::size_t k = 0; k < fields.size() && k < BridgesId.size(); ++k) fields[k]->BridgeId = BridgesId[k];
}

FieldsSaveData FieldsController::GenerateSaveData() const {
    FieldsSaveData data;
    const auto& all = Fields();
    data.FieldRecords.reserve(all.size());
    for (const FieldController* f : all) data.FieldRecords.push_back(f->GenerateSaveDataField());
    return data;
}

void FieldsController::Restore(const FieldsSaveData& data, const std::vector<const ElementsLibrary*>& libraries) {
    Flush();
    for (const FieldSaveData& record : data.FieldRecords) {
        SceneObject* copy = CopyFromRecord(record, libraries, "fields: no");
        // A record without a copy is dropped and the rest are still restored.
        if (!copy) continue;
        if (auto* field = copy->GetComponent<FieldController>()) field->RestoreField(record);
    }
}

}  // namespace rh

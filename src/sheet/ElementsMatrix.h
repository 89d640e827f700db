#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class ElementsLibrary;
class ElementsSet;
class SceneObject;
struct EmpireElementSaveData;

/// Makes the elements of a set as children of its object, each at its cell of the object's
/// Grid2d (which must be on the same object). FieldsController and VillageController derive
/// from it.
class ElementsMatrix : public Component {
public:
    /// The set last populated from.
    const ElementsSet* ElementsSetUsed() const { return elementsSet_; }

    /// With a set, remembers it; with none, uses the remembered one (nothing without either).
    /// Destroys every child, then copies each cell's template (rows outer, columns inner) at
    /// the cell's world position, z = 0, no rotation; a copy carrying an EmpireElement learns
    /// its template key and library id and is set up.
    virtual void Populate(const ElementsSet* elements);
    /// Destroys every child.
    void Flush();

protected:
    /// The first step of restoring one saved element: a copy, as a child with no rotation, of
    /// the template its record names (library id and template key). A template that is gone
    /// is logged ("<missing> template K in library L") and gives nullptr, so that element is
    /// lost rather than the whole game; its commands are dropped when the registry is rebuilt.
    SceneObject* CopyFromRecord(const EmpireElementSaveData& record,
                                const std::vector<const ElementsLibrary*>& libraries, std::string_view missing);

private:
    const ElementsSet* elementsSet_ = nullptr;
};

}  // namespace rh

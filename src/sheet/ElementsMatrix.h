#pragma once

#include "platform/scene/Component.h"

namespace rh {

class ElementsSet;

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

private:
    const ElementsSet* elementsSet_ = nullptr;
};

}  // namespace rh

#pragma once

namespace rh {

/// The mark of a component on a building's object that drives the building's popup content.
class IBuildingContentCustomizer {
public:
    virtual ~IBuildingContentCustomizer() = default;
};

}  // namespace rh

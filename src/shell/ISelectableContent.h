#pragma once

namespace rh {

/// Marks what a selector (ItemsSelector, ItemsSelectorMulti) can offer: a resource container,
/// a die, a favor token. Empty on purpose: each selectable item knows the kind it shows and
/// casts to it; the selectors only hand the contents back.
class ISelectableContent {
public:
    virtual ~ISelectableContent() = default;

protected:
    ISelectableContent() = default;
    ISelectableContent(const ISelectableContent&) = default;
    ISelectableContent& operator=(const ISelectableContent&) = default;
};

}  // namespace rh

#pragma once

#include <string>

#include "sheet/ResourceDisplaySaveData.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class ElementColor;
class Label;
class SpriteRenderer;
class TreasuryController;

/// The icon-and-number view of a resource quantity on a sheet element (its cost or reward).
/// The quantity shows only from 2 up: a lone icon reads as "one".
class ResourceDisplay : public Component {
public:
    const ElementColor* IconColor = nullptr;
    const ElementColor* CounterColor = nullptr;
    SpriteRenderer* Icon = nullptr;
    rh::Label* Counter = nullptr;
    /// Drawn behind the number, only while the number shows; optional.
    SpriteRenderer* CounterBadge = nullptr;
    ResourceContainer Container;

    bool IsEgible() const { return isEgible_; }
    bool IsUsed() const { return isUsed_; }
    /// Set by the owning element, which then calls AppearanceRefresh.
    void SetIsEgible(bool value) { isEgible_ = value; }
    void SetIsUsed(bool value) { isUsed_ = value; }

    virtual void AppearanceRefresh();
    /// Whether the active empire's treasury can pay Container (no discount, joker allowed);
    /// false while there is no treasury.
    bool EgibilityTest() const;
    void SetWorldPosition(Vec3 position);
    /// Scales x and y by `scale`; z stays 1.
    void SetLocalScale(float scale);

    ResourceDisplaySaveData GenerateSaveData() const { return {Container.Quantity}; }
    void Restore(const ResourceDisplaySaveData& data) { Container.Quantity = data.Quantity; }

protected:
    /// The sprite, colours and text the current state calls for.
    struct Look;
    Look CurrentLook() const;
    /// The treasury above this element, else the running empire's (a popup lives outside it).
    TreasuryController* Treasury() const;

private:
    bool isEgible_ = false;
    bool isUsed_ = false;
};

struct ResourceDisplay::Look {
    /// The resource's own icon name (an empty name without a resource): a refresh copies it
    /// into the renderer only when it differs from what the renderer has.
    const std::string* sprite = nullptr;
    Color iconColor = Color::White();
    Color counterColor = Color::White();
    std::string text;
    bool visible = true;
};

}  // namespace rh

/*
 * Answers what a resource die shows, and compares the resource dice of a mixed list. Result,
 * sprite and template are read through BoundConfig, so a die that isn't bound, or whose
 * configuration object is gone, gives empty ones. The list tests first filter by kind, which also
 * drops nulls and makes the casts to DiceResource valid.
 */
#include "dice/DiceResource.h"

#include <algorithm>

#include "dice/DiceAppearance.h"
#include "dice/DiceResourceConfig.h"
#include "treasury/Resource.h"

namespace rh {

void DiceResource::Bind(Engine& engine) { BindConfig(DiceResourceConfig::Of(engine)); }

ResourceContainer DiceResource::Result() const {
    const DiceResourceConfig* cfg = BoundConfig<DiceResourceConfig>();
    return cfg ? cfg->ResultOf(RolledFace) : ResourceContainer{};
}

std::string DiceResource::GetResultTag() const {
    const ResourceContainer r = Result();
    return r.resource ? r.resource->Tag : std::string();
}

std::string DiceResource::GetResultSprite() const {
    const DiceResourceConfig* cfg = BoundConfig<DiceResourceConfig>();
    return cfg && cfg->Appearance ? cfg->Appearance->FaceSprite(RolledFace) : std::string();
}

const Template* DiceResource::GetDummyTemplate() const {
    const DiceResourceConfig* cfg = BoundConfig<DiceResourceConfig>();
    return cfg ? cfg->DummyTemplate : nullptr;
}

std::vector<DicePtr> DiceResource::ExtractDicesWithType(const std::vector<DicePtr>& allDices) {
    std::vector<DicePtr> out;
    std::copy_if(allDices.begin(), allDices.end(), std::back_inserter(out),
                 [](const DicePtr& d) { return d && d->GetDiceType() == DiceType::Resource; });
    return out;
}

bool DiceResource::EveryDiceDiffersTest(const std::vector<DicePtr>& dices) {
    std::vector<const Resource*> seen;
    for (const DicePtr& d : ExtractDicesWithType(dices)) {
        const Resource* r = static_cast<const DiceResource&>(*d).Result().resource;
        // Dice without a resource all give null, so two of them count as a repeat. With resources
        // A, B, A the test fails at the third die.
        if (std::find(seen.begin(), seen.end(), r) != seen.end()) return false;
        seen.push_back(r);
    }
    return true;
}

bool DiceResource::AllDiceSameTest(const std::vector<DicePtr>& dice) {
    const std::vector<DicePtr> resources = ExtractDicesWithType(dice);
    if (resources.empty()) return true;
    // Quantities are not compared: a face giving 1 of a resource matches one giving 2 of it.
    const Resource* first = static_cast<const DiceResource&>(*resources.front()).Result().resource;
    return std::all_of(resources.begin(), resources.end(), [first](const DicePtr& d) {
        return static_cast<const DiceResource&>(*d).Result().resource == first;
    });
}

}  // namespace rh

/*
 * Passes resource, peon and VP calls on to the treasury that the virtual Treasury() returns, so a
 * derived class redirects them all by overriding that one method. EmpireOf looks up the engine's
 * service and falls back to None(), which lets callers chain calls without a null test.
 */
#include "commands/EmpireServices.h"

#include "commands/Command.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "treasury/TreasuryController.h"

namespace rh {

// The same -1 that a command holds as its elementId before it is given a target.
std::int32_t EmpireServices::ElementRegister(EmpireElement&) { return -1; }
void EmpireServices::ElementUnregister(EmpireElement&) {}
EmpireElement* EmpireServices::ElementGet(std::int32_t) const { return nullptr; }
// The command is passed by value, so ownership ends here and it is destroyed without being
// validated or run.
void EmpireServices::CommandGive(std::unique_ptr<Command>) {}
void EmpireServices::CommandUndo() {}

void EmpireServices::ResourceGain(const ResourceContainer& container, bool isSound) const {
    // The treasury is fetched on each call and not stored, so a change of running empire can't
    // leave an old pointer behind.
    if (auto* t = Treasury()) t->Gain(container, isSound);
}
void EmpireServices::ResourceSink(const ResourceContainer& container, DiscountType discountType,
                                  bool triggerSpentEvent) const {
    if (auto* t = Treasury()) t->Sink(container, discountType, triggerSpentEvent);
}
bool EmpireServices::ResourceTest(const ResourceContainer& container, DiscountType discountType,
                                  bool isJokerAllowed) const {
    auto* t = Treasury();
    // Without a treasury the test fails before the container is looked at, so even an empty cost
    // can't be met.
    return t && t->Test(container, discountType, isJokerAllowed);
}
bool EmpireServices::ResourcesTest(const std::vector<ResourceContainer>& containers, DiscountType discountType,
                                   bool isJokerAllowed) const {
    auto* t = Treasury();
    return t && t->Test(containers, discountType, isJokerAllowed);
}
const Resource* EmpireServices::ResourceFind(std::string_view name) const {
    auto* t = Treasury();
    // The pointer is null without a treasury, so callers test it before use.
    return t ? t->ResourceFind(name) : nullptr;
}
void EmpireServices::PeonsGain(std::int32_t peons, bool isSound, PeonAction limitedToAction) const {
    if (auto* t = Treasury()) t->PeonGain(peons, isSound, limitedToAction);
}
void EmpireServices::PeonsSink(std::int32_t peons, PeonAction limitedToAction) const {
    // Nothing is reported back when there is no treasury; PeonsTest gives false in that case.
    if (auto* t = Treasury()) t->PeonSink(peons, limitedToAction);
}
bool EmpireServices::PeonsTest(std::int32_t peons, PeonAction limitedToAction) const {
    auto* t = Treasury();
    return t && t->PeonTest(peons, limitedToAction);
}
void EmpireServices::VPGain(std::int32_t vp, bool isSound) const {
    if (auto* t = Treasury()) t->VPGain(vp, isSound);
}

EmpireServices& EmpireServices::None() {
    // Stateless: every operation of the base answers "no game".
    static EmpireServices none;
    // Every caller without a game shares this one object, created on the first call.
    return none;
}

EmpireServices& EmpireOf(Engine& engine) {
    EmpireServices* services = engine.Services().Find<EmpireServices>();
    return services ? *services : EmpireServices::None();
}

EmpireServices& EmpireOf(const Component& from) {
    EmpireServices* services = from.Service<EmpireServices>();
    return services ? *services : EmpireServices::None();
}

}  // namespace rh

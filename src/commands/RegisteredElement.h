#pragma once

#include <cstdint>
#include <string>

namespace rh {

class CommandsManager;

/// What the element registry (CommandsManager) knows of a sheet element: the id commands name
/// it by, the registry that holds it, and the little the registry asks of it. The sheet's
/// EmpireElement is one; the registry never needs the sheet itself.
class RegisteredElement {
public:
    RegisteredElement(const RegisteredElement&) = delete;
    RegisteredElement& operator=(const RegisteredElement&) = delete;

    std::int32_t ID() const { return id_; }

    /// The per-round usage counter back to zero (the round start).
    virtual void UsagePerTurnCounterReset() = 0;
    /// Destroyed and waiting to be freed: still listed, but no command acts on it.
    virtual bool IsRegistryGone() const = 0;
    /// How the registry names it in its log lines.
    virtual std::string RegistryName() const = 0;

protected:
    RegisteredElement() = default;
    /// Leaves the registry that holds it, so no registry keeps a link to a freed element.
    virtual ~RegisteredElement();

    /// -1 while unregistered; saved with the element and put back on restore.
    std::int32_t id_ = -1;

private:
    friend class CommandsManager;
    CommandsManager* registry_ = nullptr;
};

}  // namespace rh

#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace rh {

class Button;
class Label;

/// The unlock button of a locked set: "{[star]} price", interactable exactly when the profile
/// has that many stars.
class ButtonUnlock : public Component {
public:
    rh::Label* PriceCounter = nullptr;
    rh::Button* Button = nullptr;

    std::int32_t Price() const { return price_; }
    void SetPrice(std::int32_t price);
    void Refresh();

private:
    std::int32_t price_ = 0;
};

}  // namespace rh

#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

/// How the front end draws the DiceWorld's table: the floor's sprite, stretched over the
/// floor, and the fill sprite, drawn round it (a rim one tenth of the table wide). Empty names
/// draw plain colours. While none is active in the scene, dice are drawn without a table.
class DiceTableView : public Component {
public:
    std::string ground;
    std::string groundFill;
};

}  // namespace rh

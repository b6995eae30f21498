// Head-and-shoulders pictures of the people of the game, taken of their figures.
#pragma once

#include <optional>

#include "content/figures/Hats.h"
#include "content/figures/Looks.h"
#include "platform/ui/Sprite.h"

// Square, 280 units a side. Asking twice gives the same sprite.
Ref<Sprite> PortraitOf(Look look);
// In another hat than his own, or in none.
Ref<Sprite> PortraitOf(Look look, std::optional<Hat> hat);

// What the local ad service shows in place of advertisements.
#pragma once

// Adds the card and the banner, on a canvas over all others that lasts as long as the runtime.
void AddAdCard();

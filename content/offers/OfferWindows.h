#pragma once

class SceneFrame;

// Gives the window manager the free-gun and upgrade-pack offers and the window that presents a new character.
// The free gun is offered only in a scene that has the gun studio already.
void AddOfferWindows(const SceneFrame& frame);

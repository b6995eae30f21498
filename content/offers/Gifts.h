// The gifts that pay a currency three times and then cool down.
#pragma once

class SceneFrame;
struct HomeLayout;

// Fills the shop tab's page with money, hammers and keys, and keeps the tab's badge up while one is ready.
void AddShopPage(const SceneFrame& frame, const HomeLayout& home);
// The window that offers stars to a player who is short of them.
void AddNoStarOffer(const SceneFrame& frame);

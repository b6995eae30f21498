#pragma once

class SceneFrame;
struct HomeLayout;

// Fills the guns tab's page: the gun on show with its stats and upgrade button, above the racks of pistols
// and rifles.
void AddGunsPage(const SceneFrame& frame, const HomeLayout& home);

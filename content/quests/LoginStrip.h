// The seven-day login strip: its button on the home screen, its window and what each day grants.
#pragma once

class SceneFrame;
struct HomeLayout;

void AddLoginStrip(const SceneFrame& frame, const HomeLayout& home);

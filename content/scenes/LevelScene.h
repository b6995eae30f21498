// A level's scene: its home screen with the menus, its battle, and its win and fail screens.
#pragma once

class Catalog;
struct LevelDescription;

void BuildLevelScene(const Catalog& catalog, const LevelDescription& level);

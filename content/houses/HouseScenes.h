// The scenes of the houses, each registered under its house's name.
#pragma once

class Catalog;

void RegisterHouseScenes(const Catalog& catalog);

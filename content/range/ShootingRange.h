// The first-person sample's scene: a yard with targets and gun stands, played with keyboard and mouse. It is
// reached from the developer overlay.
#pragma once

class Catalog;

void BuildShootingRange(const Catalog& catalog);

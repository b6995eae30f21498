// Things that are there to be shot.
#pragma once

#include "platform/math/Math.h"

class Catalog;
class KRV_Health;
class SceneObject;

void AddExplosiveBarrel(SceneObject& parent, const Catalog& catalog, Vec3 position);

// Its health's Dead event tells when it breaks.
KRV_Health& AddBottle(SceneObject& parent, const Catalog& catalog, Vec3 position, int look);

#pragma once

class Catalog;
class SceneObject;

// The slow-motion bullet that ends a level, and the camera that flies with it and watches the enemy fall.
void BuildLastBullet(SceneObject& object, const Catalog& catalog);

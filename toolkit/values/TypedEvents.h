// The toolkit's events with a fixed payload.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Event.h"

class Collider;
class SceneObject;

using KRVEventGameObject = Event<Ref<SceneObject>>;
using KRVEventInt = Event<int>;
using KRVEventFloat = Event<float>;
using KRVEventTransform = Event<Ref<SceneObject>>;
using KRVEventFloatQuaternion = Event<float, Quat, Vec3>;
using KRVEventFloatVector3Vector3 = Event<float, Vec3, Vec3>;
using KRVEventVector3 = Event<Vec3>;
using KRVEventCollision = Event<Vec3, Ref<SceneObject>, Vec3>;
using KRVEventCollider = Event<Ref<Collider>>;
using KRVEventColliderArray = Event<std::vector<Ref<Collider>>>;
using KRVEventString = Event<std::string>;
// What struck, its rotation, the point and the normal.
using KRVEventDamageAI = Event<Ref<SceneObject>, Quat, Vec3, Vec3>;
using KRVEventThreeFloat = Event<float, float, float>;
using KRVEventBool = Event<bool>;
// A point and the normal there.
using KRVEventVector3Vector3 = Event<Vec3, Vec3>;

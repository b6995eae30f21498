/*
 * Lets a relay ask whether its object is active in the hierarchy.
 */
#include "toolkit/events/CustomEvent.h"

#include "platform/scene/SceneObject.h"

bool CalledRelay::IsActive() const { return Object().ActiveInHierarchy(); }

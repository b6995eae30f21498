#pragma once

#include "platform/physics/Ragdoll.h"

struct Figure;

// Hit colliders, bodies and joints on the bones of a figure that has not been posed yet.
Ragdoll AddRagdoll(const Figure& figure);

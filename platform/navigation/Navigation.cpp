/*
 * Advances the listed agents by the frame's time over the current mesh's ground, or with null
 * without a mesh. Frames in which no time passes are skipped.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

Navigation::Navigation() {
  RunEveryFrame(Phase::Navigation, *this, [this] {
    if (Time::Delta() <= 0) return;
    for (PathAgent* agent : agents) agent->Advance(Ground(), Time::Delta());
  });
}

const WalkableGround* Navigation::Ground() const { return mesh ? &mesh->Ground() : nullptr; }

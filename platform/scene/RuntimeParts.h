// The inside of the runtime, shared by the source files of this folder and by nobody else.
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/math/RandomSource.h"
#include "platform/scene/Asset.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/Hierarchy.h"
#include "platform/scene/Service.h"
#include "platform/scene/Steps.h"
#include "platform/scene/Waiting.h"

struct RuntimeParts {
  struct Work {
    Ref<const Referent> owner;
    std::function<void()> run;
  };

  RandomSource random;
  Hierarchy hierarchy;
  ComponentIndex components;
  Steps steps;
  Routines routines;
  Invocations invocations;
  std::vector<std::unique_ptr<Asset>> assets;
  std::vector<std::unique_ptr<Referent>> services;
  // Deques, because running work may register more.
  std::array<std::deque<Work>, static_cast<size_t>(Phase::Commit) + 1> phases;
};

// Those of the living runtime. Throws when there is none.
RuntimeParts& Parts();

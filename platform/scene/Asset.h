// A data asset: designer data that all scenes share. It lives as long as the runtime.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Ref.h"

class Asset : public Referent {
 public:
  std::string Describe() const override { return name; }

  std::string name;
};

namespace detail {
void KeepAsset(std::unique_ptr<Asset> asset);
}

template <class T, class... Args>
T& CreateAsset(std::string name, Args&&... args) {
  auto asset = std::make_unique<T>(std::forward<Args>(args)...);
  T& created = *asset;
  created.Asset::name = std::move(name);
  detail::KeepAsset(std::move(asset));
  return created;
}

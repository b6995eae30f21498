// The four currencies, as a section of the catalog.
#pragma once

#include "toolkit/values/SharedValues.h"

class Catalog;

struct Currencies {
  explicit Currencies(const Catalog&) {}

  Ref<KRVIntVariables> money = CreateAsset<KRVIntVariables>("Money");
  Ref<KRVIntVariables> stars = CreateAsset<KRVIntVariables>("Star");
  Ref<KRVIntVariables> hammers = CreateAsset<KRVIntVariables>("Hammer");
  Ref<KRVIntVariables> keys = CreateAsset<KRVIntVariables>("Key");
};

// The game's data assets and templates, in sections. A section is a struct with a constructor that takes the
// catalog; it is built when it is first asked for and lasts as long as the runtime:
//
//   struct Currencies {
//     explicit Currencies(const Catalog&);
//     Ref<KRVIntVariables> money;
//   };
//   saves.Money = catalog.Get<Currencies>().money;
//
// Building a section must not draw from the runtime's random source or make scene objects.
#pragma once

#include "platform/scene/Service.h"

class Catalog : public Referent {
 public:
  template <class Section>
  const Section& Get() const {
    const auto* shelf = FindService<Shelf<Section>>();
    return (shelf ? *shelf : InstallService<Shelf<Section>>(*this)).section;
  }

 private:
  template <class Section>
  struct Shelf : Referent {
    explicit Shelf(const Catalog& catalog) : section(catalog) {}
    Section section;
  };
};

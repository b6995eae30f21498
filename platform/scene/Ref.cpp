#include "platform/scene/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

uint32_t emptySlotGeneration = 0;

// Shared by all runtimes of the process, so that a class-wide `Ref` cannot mistake a later runtime's object
// for its own.
struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};

Slots& AllSlots() {
  static Slots* slots = new Slots;  // never destroyed: a static referent may outlive any other static
  return *slots;
}

}  // namespace

uint32_t* Referent::_generations = &emptySlotGeneration;

Referent::Referent() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    _slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    _generations = slots.generations.data();
  } else {
    _slot = slots.free.back();
    slots.free.pop_back();
  }
}

Referent::~Referent() {
  ++_generations[_slot];
  AllSlots().free.push_back(_slot);
}

std::string Referent::Describe() const { return "the runtime"; }

void Referent::ThrowEmpty() { throw std::logic_error("used an empty reference"); }

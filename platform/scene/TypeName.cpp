/*
 * Demangles a type's name, falling back to the raw one, and strips its scopes.
 */
#include "platform/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string NameOfType(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' spares template arguments: `a::Box<b::Item>` gives
  // `Box<b::Item>`.
  const size_t lastScope = name.rfind("::", name.find('<'));
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

#pragma once

#include <string>
#include <typeinfo>

// A class's name as the source spells it, without namespaces.
std::string NameOfType(const std::type_info& type);

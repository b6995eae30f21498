// Two operations that a designer can wire to any event to see it in the debug log.
#pragma once

#include <string_view>

class DebugPrinter {
 public:
  void OnPrint(std::string_view Value) const;
  void OnPrintFloat(float Value) const;
};

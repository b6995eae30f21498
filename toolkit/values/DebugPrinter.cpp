/*
 * Writes wired values to the log, turning floats into text with ToText first.
 */
#include "toolkit/values/DebugPrinter.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"

void DebugPrinter::OnPrint(std::string_view Value) const { Log::Info("{}", Value); }

void DebugPrinter::OnPrintFloat(float Value) const { Log::Info("Float Değeri : {}", ToText(Value)); }

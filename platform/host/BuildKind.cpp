#include "platform/render/Display.h"

// In a file of its own, so that switching the kind of build recompiles nothing else.
bool Display::BuiltForDevelopment() { return DUSTVANE_DEVELOPMENT; }

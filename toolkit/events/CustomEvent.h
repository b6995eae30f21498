// Relays that raise their event when an operation is called: how one piece of wiring hands over to the next.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/DebugPrinter.h"
#include "toolkit/values/TypedEvents.h"

// Base of the relays whose emitter first asks IsActive. The answer is taken anew at each call, and
// a refused call is dropped, not kept until the object is active again.
class CalledRelay : public Component, public DebugPrinter {
 protected:
  // In the hierarchy. A relay on an inactive object raises nothing.
  bool IsActive() const;
};

namespace KRV_Tools::Events {

// The using-declaration below also makes this name usable without its namespace.
class CustomEvent : public CalledRelay {
 public:
  void CustomEmitterFunc() {
    if (IsActive()) CustomEvents();
  }

  Event<> CustomEvents;
};

}  // namespace KRV_Tools::Events

using KRV_Tools::Events::CustomEvent;

// Its members carry the number in their names, so code written against CustomEvent's members does
// not fit here.
class CustomEvent2 : public CalledRelay {
 public:
  void CustomEmitterFunc2() {
    if (IsActive()) CustomEvents2();
  }

  Event<> CustomEvents2;
};

class CustomEvent3 : public CalledRelay {
 public:
  void CustomEmitterFunc3() {
    if (IsActive()) CustomEvents3();
  }

  Event<> CustomEvents3;
};

class CustomEvent4 : public CalledRelay {
 public:
  void CustomEmitterFunc4() {
    if (IsActive()) CustomEvents4();
  }

  Event<> CustomEvents4;
};

class CustomEvent5 : public CalledRelay {
 public:
  void CustomEmitterFunc5() {
    if (IsActive()) CustomEvents5();
  }

  Event<> CustomEvents5;
};

// Hands the emitter's argument on to the listeners; a call refused by IsActive loses its value
// too.
class CustomEventFloat : public CalledRelay {
 public:
  void CustomEmitterFunc(float Value) {
    if (IsActive()) CustomEvents(Value);
  }

  KRVEventFloat CustomEvents;
};

// Twenty relays in one. These raise even while the object is inactive.
class CustomEvent20 : public Component, public DebugPrinter {
 public:
  // Each method raises the event of its own number and no other, so Open07 reaches the listeners
  // of Open07Event alone. There is no IsActive to ask, as this class derives from Component
  // directly.
  void Open01() { Open01Event(); }
  void Open02() { Open02Event(); }
  void Open03() { Open03Event(); }
  void Open04() { Open04Event(); }
  void Open05() { Open05Event(); }
  void Open06() { Open06Event(); }
  void Open07() { Open07Event(); }
  void Open08() { Open08Event(); }
  void Open09() { Open09Event(); }
  void Open10() { Open10Event(); }
  void Open11() { Open11Event(); }
  void Open12() { Open12Event(); }
  void Open13() { Open13Event(); }
  void Open14() { Open14Event(); }
  void Open15() { Open15Event(); }
  void Open16() { Open16Event(); }
  void Open17() { Open17Event(); }
  void Open18() { Open18Event(); }
  void Open19() { Open19Event(); }
  void Open20() { Open20Event(); }

  Event<> Open01Event, Open02Event, Open03Event, Open04Event, Open05Event;
  Event<> Open06Event, Open07Event, Open08Event, Open09Event, Open10Event;
  Event<> Open11Event, Open12Event, Open13Event, Open14Event, Open15Event;
  Event<> Open16Event, Open17Event, Open18Event, Open19Event, Open20Event;
};

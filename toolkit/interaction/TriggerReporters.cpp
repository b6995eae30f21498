/*
 * Forwards trigger news as events, filtered either by a policy or by a tag.
 */
#include "toolkit/interaction/TriggerReporters.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/policy/KRV_Policy.h"

namespace {

void ReportUnlessBlocked(const KRVEventGameObject& event, const Collider& other, Ref<KRV_Policy> policy) {
  // The policy check answers true for objects that are to be kept out.
  if (!KRV_Policy::Check(other.Object(), policy)) event(other.Object());
}

}  // namespace

void KRV_TriggerStay::OnTriggerStay(Collider& other) { ReportUnlessBlocked(TriggerStay, other, Policy); }

void KRV_Trigger::OnTriggerEnter(Collider& other) { ReportUnlessBlocked(TriggerEnter, other, Policy); }

void KRV_Trigger::OnTriggerExit(Collider& other) { ReportUnlessBlocked(TriggerExit, other, Policy); }

void KRV_TriggerTag::DebugTest() { Log::Info("Trigger Test: {}", Object().name); }

void KRV_TriggerTag::OnTriggerEnter(Collider& other) {
  if (other.Object().tag == Tag) TriggerEnter(other.Object());
}

// The tag is compared afresh on exit, so an object whose tag changed while inside can enter with a
// report and leave without one, or the reverse.
void KRV_TriggerTag::OnTriggerExit(Collider& other) {
  if (other.Object().tag == Tag) TriggerExit(other.Object());
}

/*
 * Walks from one object up its parents or down its subtree and hands the operation to the
 * receivers met on the way.
 */
#include "platform/scene/Messages.h"

#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"

namespace {

void Deliver(SceneObject& object, std::string_view operation, const std::any& argument) {
  // Skips only this object; the walk still goes on to its parents or children.
  if (!object.ActiveInHierarchy()) return;
  object.ForEach<MessageReceiver>(
      [&](MessageReceiver& receiver) { Guarded(object, [&] { receiver.OnMessage(operation, argument); }); });
}

}  // namespace

void SendToParents(SceneObject& object, std::string_view operation, const std::any& argument) {
  for (SceneObject* each = &object; each; each = each->Parent()) Deliver(*each, operation, argument);
}

void SendToChildren(SceneObject& object, std::string_view operation, const std::any& argument) {
  Deliver(object, operation, argument);
  // Copies the list, since a receiver may add or move children.
  for (SceneObject* child : std::vector{object.Children()}) SendToChildren(*child, operation, argument);
}

// Sends an operation's name and one argument to the receivers on an object and above or below it, for senders
// that do not know whom they hit.
#pragma once

#include <any>
#include <string_view>

class SceneObject;

// A component inherits this to hear messages.
class MessageReceiver {
 public:
  virtual void OnMessage(std::string_view operation, const std::any& argument) = 0;

 protected:
  ~MessageReceiver() = default;
};

// Both include the object itself and pass over inactive objects. Nobody has to listen.
void SendToParents(SceneObject& object, std::string_view operation, const std::any& argument = {});
void SendToChildren(SceneObject& object, std::string_view operation, const std::any& argument = {});

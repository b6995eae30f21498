/*
 * Lights and atmospheres join the stage's lists when enabled and leave them when disabled, so each
 * list stays in the order of enabling.
 */
#include "platform/render/Light.h"

#include "platform/render/Stage.h"
#include "platform/scene/Service.h"

void Light::OnEnable() { Service<Stage>().suns.push_back(this); }
void Light::OnDisable() { std::erase(Service<Stage>().suns, this); }

void Atmosphere::OnEnable() { Service<Stage>().atmospheres.push_back(this); }
void Atmosphere::OnDisable() { std::erase(Service<Stage>().atmospheres, this); }

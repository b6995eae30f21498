// The four currency counters along the top of the screen, and the currency hub behind them.
#pragma once

class SceneFrame;

void AddCounters(const SceneFrame& frame);

// How much of the world a frame drew. The interface's own drawing is not counted here.
#pragma once

struct DrawCounts {
  int triangles = 0;
  int drawCalls = 0;
};

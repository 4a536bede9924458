#pragma once

namespace sidestreet::gl {

/// Every `Shading`, chosen by macros. Colours stay as the screen shows them from end to end: converting to linear light
/// and back would double the cost of a pixel on a software rasteriser, and the art is tuned by eye in any case.
extern const char* const kSurfaceShader;

} // namespace sidestreet::gl

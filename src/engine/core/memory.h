#pragma once

// Left to itself, glibc's allocator keeps much of what painting a scene's art and compiling its shaders has freed:
// tens of megabytes, and more with every change of scene. With another allocator these do nothing.
namespace sidestreet {

/// From now on a block the size of a picture goes back to the system as soon as it is freed.
void KeepPicturesOffTheHeap();
/// Takes some milliseconds.
void ReturnFreedMemory();

} // namespace sidestreet

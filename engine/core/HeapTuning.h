// Keeps the C heap from handing memory back to the kernel between frames.
#pragma once

namespace engine {

// The software rasteriser takes and frees a few hundred kilobytes of
// scratch memory on every draw; with glibc's default trim threshold the
// heap shrinks after each frame and the next one pays page faults to grow
// it again. Fixes the thresholds at what glibc's own adaptation would
// reach after large frees (blocks from 4 MB on still come from and go back
// to the kernel directly). Does nothing off glibc.
void keepHeapBetweenFrames();

// Hands the heap's free pages back to the kernel, wherever they lie (after
// large frees, such as a texture's storage, that the thresholds above keep).
void returnFreeHeap();

}  // namespace engine

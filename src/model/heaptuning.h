#pragma once

namespace velkon {

// The heap settings of the editor and of the command line, made once at the
// start. Memory freed by a large edit (a paste of thousands of commands, an
// undo step that drops out of a full ring) stays with the process for the
// next one, instead of going back to the system and being faulted in again
// page by page; large buffers (a long clipboard text, a frame) come from the
// same heap rather than from a mapping of their own each time. At most
// 64 MB of freed memory is kept this way.
void KeepFreedMemory();

} // namespace velkon

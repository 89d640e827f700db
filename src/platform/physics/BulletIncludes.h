#pragma once

// The one place the engine includes Bullet. Its headers are third-party code written to
// looser warning flags than ours; silence warnings for them here only, never project-wide.
// Only .cpp files of the physics folder include this: no public header exposes Bullet types.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wclass-memaccess"  // a g++-only warning
#endif
#include <LinearMath/btPoolAllocator.h>  // DiceWorld checks that its contact pools are empty
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

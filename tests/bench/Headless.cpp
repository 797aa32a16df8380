#include "Headless.h"

#include <cstdio>
#include <iostream>

#include <malloc.h>
#include <unistd.h>

#include <allegro5/allegro.h>

namespace headless {

bool start() {
    if (!al_init())
        return false;
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    return true;
}

long residentBytes() {
    // Freed memory that the allocator keeps for reuse is not the game's: hand it back first, so
    // that the figure follows what is still allocated.
    malloc_trim(0);
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long size = 0, resident = -1;
    if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
        resident = -1;
    std::fclose(statm);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

} // namespace headless

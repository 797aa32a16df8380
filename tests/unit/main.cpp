#include <gtest/gtest.h>

#include <allegro5/allegro.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!al_init())
        return 1;
    // Every bitmap the tests make lives in memory: no display is needed.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    return RUN_ALL_TESTS();
}

/*
 * Wraps one loaded Allegro sample. Each live Sample raises a shared count and reserves that many
 * playback voices, and its destruction lowers the count. A sample that fails to load is reported,
 * and playing it does nothing.
 */
#include "Sample.h"

#include <iostream>

#include <allegro5/allegro_audio.h>

std::int32_t Sample::channel = 0;

Sample::Sample(std::string name) {
    ++channel;
    al_reserve_samples(channel);
    sample = al_load_sample(name.c_str());
    if (!sample)
        std::cerr << "painting-game: could not load sound " << name << '\n';
}

Sample::~Sample() {
    --channel;
    al_destroy_sample(sample);
}

void Sample::play_sample() {
    play(1.0f, 1.0f);
}

// The int argument is ignored.
void Sample::play_sample(int) {
    play(1.0f, 1.0f);
}

// The integers become the gain and the speed unchanged, so 2 plays at double gain and speed.
void Sample::play_sample(int gain, int speed) {
    play(static_cast<float>(gain), static_cast<float>(speed));
}

void Sample::play(float gain, float speed) {
    // A sound that failed to load stays silent rather than reach Allegro as null.
    if (sample)
        al_play_sample(sample, gain, 0.0f, speed, ALLEGRO_PLAYMODE_ONCE, nullptr);
}

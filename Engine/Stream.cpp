/*
 * Loads an Allegro audio stream with 4 buffers of 1024 samples and plays it on the default mixer.
 * A failed load is reported, and every later call then does nothing.
 */
#include "Stream.h"

#include <iostream>

#include <allegro5/allegro_audio.h>

Stream::Stream(std::string name) {
    stream = al_load_audio_stream(name.c_str(), 4, 1024);
    if (!stream)
        std::cerr << "painting-game: could not open sound stream " << name << '\n';
}

Stream::~Stream() {
    if (stream)
        al_destroy_audio_stream(stream);
}

void Stream::play_stream() {
    if (!stream)
        return;
    ALLEGRO_MIXER* mixer = al_get_default_mixer();
    if (!mixer) {
        std::cerr << "painting-game: no default mixer to play a sound stream on\n";
        return;
    }
    al_attach_audio_stream_to_mixer(stream, mixer);
    al_set_audio_stream_playing(stream, true);
}
